#pragma once
// A picture control: draws one of the program's pictures stretched to the control's size. Pictures
// are SVG, so they stay sharp at any scale.
#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace ui {

class Picture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source)

public:
    // source: a resource path such as ":/pitwise/background-sprocket.svg".
    explicit Picture(const QString& source, QWidget* parent = nullptr);

    QString source() const { return source_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source_;
    QSvgRenderer* renderer_ = nullptr;
    // The picture as last drawn, at the widget's size in device pixels.
    QPixmap drawn_;
};

}  // namespace ui
