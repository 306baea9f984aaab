#pragma once
// A picture control: one of the program's pictures (PictureStore) stretched to the control's size.
// At a size the build drew it at, the drawing is shown as it stands; at any other it is scaled
// smoothly once for that size and kept.
#include <QImage>
#include <QString>
#include <QWidget>

namespace ui {

class Picture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source)

public:
    // source: the picture's name, such as "background-sprocket".
    explicit Picture(const QString& source, QWidget* parent = nullptr);

    QString source() const { return source_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source_;
    QByteArray name_;
    // The picture as last shown, at the widget's size in device pixels.
    QImage shown_;
};

}  // namespace ui
