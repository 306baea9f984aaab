#include "ui/Gear.h"

#include <QCloseEvent>
#include <QStackedWidget>

namespace ui {

bool ShiftHeld = false;

TfGear::TfGear(std::optional<QSize> screenSize, QWidget* parent)
    : QWidget(parent), screenSize_(screenSize)
{
    setObjectName(QStringLiteral("fGear"));
    setWindowTitle(QStringLiteral("Pitwise"));
    nbKart = new QStackedWidget(this);
    nbKart->setObjectName(QStringLiteral("nbKart"));
    for (int i = 0; i < 3; ++i)
        nbKart->addWidget(new QWidget(nbKart));
    FormCreate();
}

TfGear::~TfGear() = default;

int TfGear::page() const { return nbKart->currentIndex(); }

int TfGear::scaled(int designPixels) const { return qRound(designPixels * designScale_); }

QRect TfGear::scaledRect(int x, int y, int width, int height) const
{
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

void TfGear::FormCreate()
{
    resize(scaled(462), scaled(341));
    buildGearPage(nbKart->widget(2));
    buildChartPage(nbKart->widget(1));
    buildWeightPage(nbKart->widget(0));
    showPage(2);
}

void TfGear::FormShow() {}
void TfGear::FormKeyDown(int, Qt::KeyboardModifiers) {}
void TfGear::FormKeyUp(int, Qt::KeyboardModifiers) {}
void TfGear::SpeedButton1Click() { close(); }
void TfGear::sbDataClick() { showPage(2); }
void TfGear::About1Click() { showPage(0); }
void TfGear::buildToolbar() {}
void TfGear::showPage(int index) { nbKart->setCurrentIndex(index); }

bool TfGear::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }

void TfGear::showEvent(QShowEvent* event)
{
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    QWidget::showEvent(event);
}

void TfGear::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }

}  // namespace ui
