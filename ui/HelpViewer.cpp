#include "ui/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QUrl>

#include <optional>

#include "ui/DesignScale.h"
#include "ui/Events.h"
#include "ui/WindowPlacement.h"

namespace ui {
namespace {

void tellUser(QWidget* owner, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), message, QMessageBox::Ok, owner);
    box.exec();
}

bool isBareFileName(const QString& name)
{
    // Backslashes are refused too: a Windows-style path must not pass as a file name here.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// The help text, or an empty optional after telling the user why there is none.
std::optional<QString> readHelpFile(QWidget* owner, const QStringList& searchPath,
                                    const QString& name)
{
    if (!isBareFileName(name)) {
        tellUser(owner, QStringLiteral("The help file %1 could not be opened: its name must not "
                                       "include a folder.")
                            .arg(name));
        return std::nullopt;
    }

    // A usable file later in the search wins over a faulty one earlier; the first fault found is
    // what the user hears about when none is usable.
    QString fault;
    for (const QString& folder : searchPath) {
        if (folder.isEmpty())
            continue;
        const QFileInfo info(QDir(folder).filePath(name));
        if (!info.exists())
            continue;
        if (info.isDir()) {
            if (fault.isEmpty())
                fault = QStringLiteral(
                            "The help file %1 could not be opened: %2 is a folder, not "
                            "a file.")
                            .arg(name, QDir::toNativeSeparators(info.filePath()));
            continue;
        }
        // Anything but a plain file (a pipe, a device) could block the program when read.
        if (!info.isFile()) {
            if (fault.isEmpty())
                fault = QStringLiteral("The help file %1 could not be opened: %2 is not a file.")
                            .arg(name, QDir::toNativeSeparators(info.filePath()));
            continue;
        }
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            if (fault.isEmpty())
                fault = QStringLiteral("The help file %1 could not be read: %2.")
                            .arg(name, file.errorString());
            continue;
        }
        return QString::fromUtf8(file.readAll());
    }
    if (fault.isEmpty())
        fault = QStringLiteral("The help file %1 could not be found.").arg(name);
    tellUser(owner, fault);
    return std::nullopt;
}

}  // namespace

QStringList HelpSearchPath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {
        programFolder,
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(PITWISE_DATA_DIR_FROM_BIN))),
        QStringLiteral(PITWISE_DATA_DIR)};
}

Help::Help(QWidget* owner, QStringList searchPath)
    : owner_(owner),
      searchPath_(std::move(searchPath))
{}

Help::~Help()
{
    // A viewer without an owner would outlive its help otherwise.
    if (!owner_)
        delete viewer_.data();
}

void Help::show(int context)
{
    const std::optional<QString> html = readHelpFile(owner_, searchPath_, file_);
    if (!html)
        return;
    if (!viewer_)
        viewer_ = new HelpViewer(owner_);
    viewer_->showHelpText(*html, context);
    BringToFront(viewer_);
}

HelpViewer::HelpViewer(QWidget* owner) : QTextBrowser(owner)
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowFlags(Qt::Window);
    // Links move within the help text only; the viewer never loads another file.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

    const DesignScale scale = DesignScale::ofProgramScreen();
    resize(scale(640), scale(600));
}

void HelpViewer::showHelpText(const QString& html, int context)
{
    setHtml(html);
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? ApplicationTitle() + QStringLiteral(" Help") : title);
    // Every context is the contents, which open the file.
    Q_UNUSED(context);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

bool HelpViewer::isCloseKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_Escape)
        return modifiers == Qt::NoModifier;
    return (event->key() == Qt::Key_W && modifiers == Qt::ControlModifier)
           || event->matches(QKeySequence::Close);
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (isCloseKey(event)) {
        event->accept();
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpViewer::followLink(const QUrl& link)
{
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
        scrollToAnchor(link.fragment());
}

}  // namespace ui
