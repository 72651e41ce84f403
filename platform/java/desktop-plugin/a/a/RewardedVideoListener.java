package a.a;

public interface RewardedVideoListener {
    void onRewarded();

    void onRewardedVideoAdLoaded();

    void onVideoCloseWithOutRewarded();

    void onRewardedVideoAdFailedToLoad(String param);
}
