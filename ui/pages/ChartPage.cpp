#include "ui/pages/ChartPage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "calc/Chart.h"
#include "calc/NumberText.h"
#include "files/SaveFile.h"
#include "ui/core/Handlers.h"
#include "ui/core/SaveFailureText.h"
#include "ui/design/DesignScale.h"
#include "ui/pages/ChartSheet.h"
#include "ui/widgets/StringGrid.h"

namespace ui {
namespace {

const QMarginsF kPaperMargins(15, 15, 15, 15);  // millimetres
const QString kFileBaseName = QStringLiteral("gear-chart");
// Speeds on paper to a tenth of a mile or kilometre an hour, read from a step away.
constexpr int kPrintedSpeedDecimals = 1;

// The paper the user's country prints on.
QPageSize LocalPaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

// The program's one setting: the folder a chart was last saved to, so that the next save dialog
// opens there, in this run and the next.
const QString kSaveFolderKey = QStringLiteral("chart/saveFolder");

QSettings ProgramSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pitwise"),
                     QStringLiteral("Pitwise"));
}

QString StartDirectory()
{
    const QString last = ProgramSettings().value(kSaveFolderKey).toString();
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void RememberSaveFolder(const QString& savedPath)
{
    ProgramSettings().setValue(kSaveFolderKey, QFileInfo(savedPath).absolutePath());
}

[[noreturn]] void FailSaving(const files::SaveFailure& failure)
{
    throw std::runtime_error(
        SaveFailureText(QStringLiteral("Cannot save the chart as"), failure).toStdString());
}

}  // namespace

ChartPage::ChartPage(GearInputs gearInputs, char decimalMark, QWidget* parent)
    : NotebookPage(parent),
      gearInputs_(std::move(gearInputs))
{
    setObjectName(QStringLiteral("page1"));
    sgGear = new StringGrid(this);
    sgGear->setObjectName(QStringLiteral("sgGear"));
    sgGear->setAccessibleName(QStringLiteral("Gear Chart"));
    sgGear->setAccessibleDescription(
        QStringLiteral("Gear ratios: engine sprocket teeth across, axle sprocket teeth down"));
    sgGear->setChart(calc::BuildGearChart(decimalMark));

    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(sgGear);

    buildMenu();
}

ChartPage::~ChartPage() = default;

void ChartPage::buildMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("sgGearMenu"));
    const auto add = [this](QAction*& action, const char* text, void (ChartPage::*handler)(),
                            QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
        action = menu_->addAction(QString::fromLatin1(text));
        // Only shown in the menu: the keys reach the page as key presses (keyPressEvent), after
        // the window's key preview as every other key does.
        if (key != QKeySequence::UnknownKey) {
            action->setShortcut(key);
            action->setShortcutVisibleInContextMenu(true);
        }
        ConnectHandler(action, &QAction::triggered, this, handler);
    };
    add(copyCellAction_, "Copy cell", &ChartPage::copyCell, QKeySequence::Copy);
    add(copyChartAction_, "Copy chart", &ChartPage::copyChart);
    menu_->addSeparator();
    add(saveCsvAction_, "Save as CSV", &ChartPage::saveAsCsv, QKeySequence::Save);
    add(savePdfAction_, "Save as PDF", &ChartPage::saveAsPdf);
    menu_->addSeparator();
    add(printAction_, "Print", &ChartPage::print, QKeySequence::Print);
    add(previewAction_, "Print preview", &ChartPage::printPreview);
    menu_->addSeparator();
    includeSpeedsAction_ = menu_->addAction(QStringLiteral("Include speeds"));
    includeSpeedsAction_->setCheckable(true);
    includeSpeedsAction_->setEnabled(bool(gearInputs_));

    connect(sgGear, &StringGrid::menuRequested, this, &ChartPage::sgGearMenu);
}

void ChartPage::sgGearMenu(QPoint globalPosition) { menu_->popup(globalPosition); }

void ChartPage::locate(const QString& newRatioText, int engineTeeth)
{
    const calc::ChartCell nearest = calc::FindNearestRatio(
        sgGear->chart(), calc::ParseReal(newRatioText.toStdString(), sgGear->chart().decimalMark()),
        engineTeeth);
    sgGear->setRowAndCol(nearest.row, nearest.column);
}

QWidget* ChartPage::firstTabStop() const { return sgGear; }

void ChartPage::addContextAction(QAction* action)
{
    menu_->addSeparator();
    menu_->addAction(action);
}

void ChartPage::applyWindowFont(const WindowFontSizes& sizes)
{
    QFont font = sgGear->font();
    font.setPixelSize(sizes.scaled);
    sgGear->setFont(font);
}

void ChartPage::relayout(const DesignScale& scale)
{
    // 64 x 24 pixels at scale 0.8 are 80 x 30 design pixels; the lines and the text's inset of 1
    // and 2 pixels there grow in the same proportion.
    constexpr int kDesignCellWidth = 80;
    constexpr int kDesignCellHeight = 30;
    constexpr double kScaleOfTheDesignCells = 0.8;
    const double growth = scale.factor() / kScaleOfTheDesignCells;
    sgGear->setCellSize(QSize(scale(kDesignCellWidth), scale(kDesignCellHeight)),
                        std::max(1, scale.toLogical(std::max(1, qRound(growth)))),
                        std::max(1, scale.toLogical(qRound(2 * growth))));
}

report::ChartReport ChartPage::exportReport(int speedDecimals) const
{
    report::ChartInputs inputs;
    if (gearInputs_)
        inputs = gearInputs_();
    if (!includeSpeedsAction_->isChecked())
        inputs.speeds.reset();
    if (inputs.speeds)
        inputs.speeds->decimals = speedDecimals;
    return report::MakeChartReport(sgGear->chart(), inputs);
}

void ChartPage::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+C is the grid's own; the grid hands on the keys it does not use.
    if (event == QKeySequence::Save) {
        event->accept();
        RunHandler([this] { saveAsCsv(); });
        return;
    }
    if (event == QKeySequence::Print) {
        event->accept();
        RunHandler([this] { print(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChartPage::copyCell() { sgGear->copyCurrentCell(); }

void ChartPage::copyChart()
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(report::TabSeparated(exportReport())));
}

QString ChartPage::askFileName(const QString& title, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(this, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog on every desktop: it works the same everywhere, and a test can fill it in.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(StartDirectory());
    dialog.selectFile(kFileBaseName + QLatin1Char('.') + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ChartPage::saveAsCsv()
{
    // Made first, so that a chart that cannot be made asks for no file.
    const std::string csv = report::Csv(exportReport());
    const QString path = askFileName(QStringLiteral("Save as CSV"),
                                     QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // Written beside the file and put in its place only once whole, so that a failed write
    // leaves whatever was there before.
    if (const auto failure =
            files::SaveWhole(path, QByteArrayView(csv.data(), qsizetype(csv.size()))))
        FailSaving(*failure);
    RememberSaveFolder(path);
}

void ChartPage::saveAsPdf()
{
    const report::ChartReport chart = exportReport(kPrintedSpeedDecimals);
    const QString path = askFileName(QStringLiteral("Save as PDF"),
                                     QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    files::SaveFile file(path);
    if (!file.open())
        FailSaving(*file.failure());
    {
        QPdfWriter writer(&file.device());
        writer.setTitle(QString::fromStdString(chart.title));
        writer.setCreator(QStringLiteral("Pitwise"));
        writer.setPageLayout(QPageLayout(LocalPaper(), QPageLayout::Portrait, kPaperMargins,
                                         QPageLayout::Millimeter));
        if (!PaintChart(writer, chart)) {
            // Never committed: the temporary file goes with file, and the old file stays.
            const QString written = file.device().errorString();
            FailSaving({path, written.isEmpty() || written == QLatin1String("Unknown error")
                                  ? QStringLiteral("the chart could not be drawn")
                                  : QStringLiteral("cannot be written whole: %1").arg(written)});
        }
    }
    if (!file.commit())
        FailSaving(*file.failure());
    RememberSaveFolder(path);
}

QPrinter& ChartPage::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(QStringLiteral("Pitwise gear chart"));
        printer_->setPageMargins(kPaperMargins, QPageLayout::Millimeter);
    }
    return *printer_;
}

void ChartPage::print()
{
    const report::ChartReport chart = exportReport(kPrintedSpeedDecimals);
    QPrinter& target = printer();
    QPrintDialog dialog(&target, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // The chart is drawn whole; a page range is not offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PaintChart(target, chart))
        throw std::runtime_error(QStringLiteral("Cannot print the chart on '%1'")
                                     .arg(target.outputFileName().isEmpty()
                                              ? target.printerName()
                                              : target.outputFileName())
                                     .toStdString());
}

void ChartPage::printPreview()
{
    const report::ChartReport chart = exportReport(kPrintedSpeedDecimals);
    QPrintPreviewDialog preview(&printer(), this);
    preview.setWindowTitle(QStringLiteral("Print preview"));
    // The preview draws on its own pages and, from its Print button, on the printer; only the
    // printer can fail.
    bool printed = true;
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { printed = PaintChart(*target, chart) && printed; });
    preview.exec();
    if (!printed)
        throw std::runtime_error("Cannot print the chart");
}

}  // namespace ui
