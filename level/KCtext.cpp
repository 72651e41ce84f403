#include "level/KCtext.h"

#include <string>

#include "engine/scenes/Fields.h"
#include "engine/ui/Text.h"

namespace game {

engine::Ref<KCtext> KCtext::textKC;

void KCtext::describe(engine::Fields<KCtext>& f) {
    f.field("textBl", &KCtext::textBl).field("textWh", &KCtext::textWh).field("textRe", &KCtext::textRe);
}

// Set at creation, before any start step, so that every diamond and door can rely on it.
void KCtext::awake() { textKC = engine::refTo(this); }

void KCtext::start() {
    blueOK = false;
    redOK = false;
    whiteOK = false;
}

int* KCtext::counter(int index) {
    switch (index) {
    case kBlue: return &kcBl;
    case kRed: return &kcRe;
    case kWhite: return &kcWh;
    default: return nullptr;
    }
}

engine::Text* KCtext::label(int index) {
    switch (index) {
    case kBlue: return textBl.get();
    case kRed: return textRe.get();
    case kWhite: return textWh.get();
    default: return nullptr;
    }
}

void KCtext::show(int index) {
    if (engine::Text* text = label(index)) text->text = " " + std::to_string(*counter(index));
}

void KCtext::InitKc(int index) {
    int* count = counter(index);
    if (!count) return;
    ++*count;
    show(index);
}

void KCtext::DestroyKimcuong(int index) {
    if (int* count = counter(index)) {
        --*count;
        ++taken_;
        show(index);
    }
    // Flags are only ever set: a colour once done stays done for the level.
    if (kcBl == 0) blueOK = true;
    if (kcRe == 0) redOK = true;
    if (kcWh == 0) whiteOK = true;
}

bool KCtext::done(int index) const {
    switch (index) {
    case kBlue: return blueOK;
    case kRed: return redOK;
    case kWhite: return whiteOK;
    default: return false;
    }
}

} // namespace game
