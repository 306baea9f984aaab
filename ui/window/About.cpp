#include "ui/window/About.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "ui/design/DesignFont.h"
#include "ui/design/Palette.h"
#include "ui/design/PictureStore.h"
#include "ui/design/WindowPlacement.h"
#include "ui/widgets/Picture.h"

namespace ui {

namespace {

// A red dark enough to read on the white panel (5.9 : 1; the brightest red gives 4 : 1).
const QColor kMakerColour(204, 0, 0);
const QColor kPictureCreditColour(0, 0, 128);

// A white panel framed by two one-pixel bevels: the outer one lowered into the box, the inner one
// raised from it.
class BevelPanel : public QWidget {
public:
    explicit BevelPanel(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        drawBevel(painter, rect(), kButtonShadow, kButtonHighlight);
        drawBevel(painter, rect().adjusted(1, 1, -1, -1), kButtonHighlight, kButtonShadow);
    }

private:
    static void drawBevel(QPainter& painter, const QRect& r, const QColor& topLeft,
                          const QColor& bottomRight)
    {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
};

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Cogline"));
    setModal(false);

    scale_ = DesignScale::ofProgramScreen();

    // Silver, the classic button face.
    setPalette(DesignPalette(kButtonFace));
    setAutoFillBackground(true);
    placement_ = new WindowPlacement(this);

    setFont(DesignFont(QStringLiteral("Arial"), qMax(1, scale_(15))));

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(scale_.rect(10, 10, 447, 215));

    ProgramIcon = new Picture(QStringLiteral("kart-icon"), Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(scale_.rect(20, 20, 51, 51));
    Image1 = new Picture(QStringLiteral("logo-discs"), Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(scale_.rect(20, 110, 51, 51));

    const QColor black(0, 0, 0);
    addLabel(QStringLiteral("Product Name:"), 88, 18, black);
    ProductName = addLabel(QStringLiteral("Pitwise"), 216, 18, black);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    addLabel(QStringLiteral("Version:"), 88, 44, black);
    Version = addLabel(QStringLiteral(PITWISE_VERSION), 216, 44, black);
    Version->setObjectName(QStringLiteral("Version"));
    Maker = addLabel(QStringLiteral("Written by the Pitwise developers"), 88, 84, kMakerColour);
    Maker->setObjectName(QStringLiteral("Maker"));
    Contact = addLabel(QStringLiteral("Write to them through the Pitwise project"), 88, 108,
                       kMakerColour);
    Contact->setObjectName(QStringLiteral("Contact"));
    Copyright =
        addLabel(QStringLiteral("Copyright \u00A9 2026 the Pitwise developers"), 88, 136, black);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Licence = addLabel(QStringLiteral("Licensed under the MIT License"), 88, 156, black);
    Licence->setObjectName(QStringLiteral("Licence"));
    Comments =
        addLabel(QStringLiteral("Pictures drawn for Pitwise"), 88, 176, kPictureCreditColour);
    Comments->setObjectName(QStringLiteral("Comments"));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(scale_.rect(188, 231, 96, 33));
    const int glyphSize = qMax(1, scale_(16));
    OKButton->setIcon(PictureIcon("glyph-ok"));
    OKButton->setIconSize(QSize(glyphSize, glyphSize));
    OKButton->setAutoDefault(true);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    setFixedSize(scale_(476), scale_(270));
}

QLabel* TAboutBox::addLabel(const QString& text, int x, int y, const QColor& colour)
{
    auto* label = new QLabel(text, Panel1);
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, colour);
    label->setPalette(ink);
    label->move(scale_.point(x, y));
    label->adjustSize();
    return label;
}

void TAboutBox::setVisible(bool visible)
{
    // Centred once; after that the box keeps the place the user left it at. Placing it here also
    // keeps QDialog from centring it again on every show.
    if (visible)
        placement_->placeOnFirstShow();
    QDialog::setVisible(visible);
}

// Esc reaches here through QDialog's key handling; with no cancel button it does nothing.
void TAboutBox::reject() {}

void TAboutBox::OKButtonClick() { hide(); }

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    OKButton->setFocus(Qt::OtherFocusReason);
}

void TAboutBox::closeEvent(QCloseEvent* event)
{
    // QDialog would close through reject(), which does nothing here; a window that is not the
    // main window just hides.
    event->accept();
}

}  // namespace ui
