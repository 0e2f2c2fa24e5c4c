#pragma once
// One colour the balloon game asks for: the colour, its tint, its balloon picture and its label.
#include <string>

#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

struct SharikISprite {
    MyColors myColor = MyColors::Beli;
    Color sharColor{1, 1, 1, 1};  ///< label and burst particles
    const Sprite* sharSprite = nullptr;
    std::string colorText;

    static void reflectRecord(RecordBuilder<SharikISprite>& b) {
        b.field("myColor", &SharikISprite::myColor)
            .field("sharColor", &SharikISprite::sharColor)
            .field("sharSprite", &SharikISprite::sharSprite)
            .field("colorText", &SharikISprite::colorText);
    }
};

}  // namespace raduga
