#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T>
class Fields;
} // namespace engine

namespace game {

/// The diamond counter panel: how many diamonds of each colour are still in the level, and whether
/// each colour is done. Exactly one per level; diamonds and doors reach it through textKC.
class KCtext : public engine::Component {
public:
    enum Colour { kBlue = 0, kRed = 1, kWhite = 2 };

    /// The level's panel: the newest one created.
    static engine::Ref<KCtext> textKC;

    bool blueOK = false;
    bool redOK = false;
    bool whiteOK = false;
    int kcBl = 0;
    int kcWh = 0;
    int kcRe = 0;
    engine::Ref<engine::Text> textBl;
    engine::Ref<engine::Text> textWh;
    engine::Ref<engine::Text> textRe;

    static void describe(engine::Fields<KCtext>& f);

    void awake() override;
    void start() override;

    /// One more diamond of colour `index` is in the level. Indices outside 0..2 do nothing.
    void InitKc(int index);
    /// A diamond of colour `index` was taken; every colour whose counter is 0 is then done.
    void DestroyKimcuong(int index);

    /// Whether colour `index` (0..2) is done; false for any other index.
    bool done(int index) const;
    /// Diamonds taken in this level so far.
    int taken() const { return taken_; }

private:
    int* counter(int index);
    engine::Text* label(int index);
    void show(int index);

    int taken_ = 0;
};

} // namespace game
