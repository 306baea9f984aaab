/*
 * Mirrors a value until the user changes it, using a flag to tell follow()'s own changes from the
 * user's.
 */
#include "ui/book/FollowedSpinBox.h"

namespace ui {

FollowedSpinBox::FollowedSpinBox(QWidget* parent) : QSpinBox(parent)
{
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (!following_)
            ownValue_ = true;
    });
}

void FollowedSpinBox::follow(int value)
{
    if (ownValue_)
        return;
    following_ = true;
    setValue(value);
    following_ = false;
}

}  // namespace ui
