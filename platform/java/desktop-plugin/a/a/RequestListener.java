package a.a;

public interface RequestListener {
    void onFinish(int code, String message);
}
