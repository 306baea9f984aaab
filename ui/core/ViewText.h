#pragma once
// A name or unit of calc/ResultTexts.h (a std::string_view of UTF-8) as a QString for a widget.
//   ViewText(calc::kSpeedName) -> "Speed in mph"
#include <QString>

#include <string_view>

namespace ui {

inline QString ViewText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
