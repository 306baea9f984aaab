#pragma once
// A label placed by its top-left corner and sized to its text, trailing blanks included, whatever
// font it is given later: the window's font steps change every label's font after the page is
// built, and a label that kept its first size would be cut off or leave a gap.
#include <QLabel>

namespace ui {

class FittedLabel : public QLabel {
    Q_OBJECT

public:
    FittedLabel(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace ui
