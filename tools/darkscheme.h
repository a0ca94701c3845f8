#pragma once

#include <QPalette>

// A dark scheme as a desktop gives it: the palette that GNOME's Adwaita-dark gives Qt through
// the GTK platform theme (window 50, 50, 50). The screenshots and the legibility tests draw
// the windows in it.
inline QPalette adwaitaDarkScheme()
{
    // clang-format off
    struct Colours { QPalette::ColorRole role; QRgb active; QRgb disabled; };
    constexpr Colours table[] = {
        {QPalette::WindowText,      0xf0f0f0, 0x828282},
        {QPalette::Button,          0x323232, 0x323232},
        {QPalette::Light,           0x4b4b4b, 0x4b4b4b},
        {QPalette::Midlight,        0x2a2a2a, 0x2a2a2a},
        {QPalette::Dark,            0x212121, 0xbebebe},
        {QPalette::Mid,             0x262626, 0x262626},
        {QPalette::Text,            0xf0f0f0, 0x828282},
        {QPalette::BrightText,      0x4b4b4b, 0x4b4b4b},
        {QPalette::ButtonText,      0xf0f0f0, 0x828282},
        {QPalette::Base,            0x242424, 0x323232},
        {QPalette::Window,          0x323232, 0x323232},
        {QPalette::Shadow,          0x191919, 0x252525},
        {QPalette::Highlight,       0x308cc6, 0x919191},
        {QPalette::HighlightedText, 0xf0f0f0, 0xf0f0f0},
    };
    // clang-format on
    QPalette dark;
    for (const Colours &row : table) {
        dark.setColor(QPalette::Active, row.role, QColor(row.active));
        dark.setColor(QPalette::Inactive, row.role, QColor(row.active));
        dark.setColor(QPalette::Disabled, row.role, QColor(row.disabled));
    }
    return dark;
}
