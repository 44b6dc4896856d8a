/*
 * Turns an `Icon` into a `QIcon` holding one picture for each of four sizes. Each picture comes
 * from the pixmap cache or, failing that, from a Breeze SVG file that is recoloured as text and
 * then rendered. A drawing that cannot be found raises no error: its picture is null and the icon
 * goes without it. `QPixmapCache` ties this code to the main thread.
 */
#include "platform/ui/Look.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmapCache>
#include <QStandardPaths>

namespace {

// Each icon but `None` needs an entry here, since `at()` throws for a missing one. The name is
// also the cache key, without the tint: two icons that shared a name would both show the colour of
// whichever was drawn first.
const std::map<Icon, const char*> BreezeNames = {
    {Icon::New, "document-new"},
    {Icon::Add, "list-add"},
    {Icon::Remove, "list-remove"},
    {Icon::Edit, "document-edit"},
    {Icon::Delete, "edit-delete"},
    {Icon::Save, "document-save"},
    {Icon::Ok, "dialog-ok-apply"},
    {Icon::Cancel, "dialog-cancel"},
    {Icon::Exit, "application-exit"},
    {Icon::Undo, "edit-undo"},
    {Icon::Search, "edit-find"},
    {Icon::Filter, "view-filter"},
    {Icon::Refresh, "view-refresh"},
    {Icon::Run, "media-playback-start"},
    {Icon::Stop, "process-stop"},
    {Icon::Print, "document-print"},
    {Icon::Preview, "document-print-preview"},
    {Icon::Open, "document-open"},
    {Icon::Folder, "folder-open"},
    {Icon::Export, "document-export"},
    {Icon::Import, "document-import"},
    {Icon::Upload, "cloud-upload"},
    {Icon::Download, "cloud-download"},
    {Icon::Send, "document-send"},
    {Icon::Mail, "mail-send"},
    {Icon::Attach, "mail-attachment"},
    {Icon::Link, "link"},
    {Icon::Copy, "edit-copy"},
    {Icon::Cut, "edit-cut"},
    {Icon::Paste, "edit-paste"},
    {Icon::Clear, "edit-clear"},
    {Icon::SelectAll, "edit-select-all"},
    {Icon::SelectNone, "edit-select-none"},
    {Icon::Up, "go-up"},
    {Icon::Down, "go-down"},
    {Icon::Left, "go-previous"},
    {Icon::Right, "go-next"},
    {Icon::First, "go-first"},
    {Icon::Last, "go-last"},
    {Icon::Top, "go-top"},
    {Icon::Bottom, "go-bottom"},
    {Icon::AllLeft, "arrow-left-double"},
    {Icon::AllRight, "arrow-right-double"},
    {Icon::Swap, "exchange-positions"},
    {Icon::Sort, "view-sort-ascending"},
    {Icon::ZoomIn, "zoom-in"},
    {Icon::ZoomOut, "zoom-out"},
    {Icon::FitWidth, "zoom-fit-width"},
    {Icon::FitPage, "zoom-fit-page"},
    {Icon::View, "view-visible"},
    {Icon::List, "view-list-details"},
    {Icon::Details, "document-properties"},
    {Icon::Comment, "edit-comment"},
    {Icon::History, "view-history"},
    {Icon::Calendar, "view-calendar"},
    {Icon::Settings, "configure"},
    {Icon::Lock, "object-locked"},
    {Icon::Unlock, "object-unlocked"},
    {Icon::Password, "dialog-password"},
    {Icon::Sign, "document-sign"},
    {Icon::Approve, "checkmark"},
    {Icon::User, "user-identity"},
    {Icon::Users, "system-users"},
    {Icon::Bank, "view-bank"},
    {Icon::Money, "view-currency-list"},
    {Icon::Wallet, "wallet-open"},
    {Icon::Taxes, "taxes-finances"},
    {Icon::Barcode, "view-barcode"},
    {Icon::Package, "package"},
    {Icon::Chart, "office-chart-bar"},
    {Icon::Globe, "globe"},
    {Icon::Connect, "network-connect"},
    {Icon::Spreadsheet, "x-office-spreadsheet"},
    {Icon::Pdf, "application-pdf"},
    {Icon::Xml, "text-xml"},
    {Icon::Help, "help-contents"},
    {Icon::Information, "dialog-information"},
    {Icon::Warning, "dialog-warning"},
    {Icon::Error, "dialog-error"},
    {Icon::Question, "dialog-question"},
};

// The icons are line drawings in the text colour. A colour for each kind of action makes a toolbar quicker to read.
const char* TintOf(Icon icon)
{
    const auto among = [icon](std::initializer_list<Icon> icons) {
        return std::count(icons.begin(), icons.end(), icon);
    };
    if (among({Icon::New, Icon::Add, Icon::Ok, Icon::Run, Icon::Approve, Icon::Unlock, Icon::Money}))
        return "#1e7e34";
    // Whatever is in neither list is blue, so a new icon needs a line here only to be green or
    // red.
    return among({Icon::Remove, Icon::Cancel, Icon::Stop, Icon::Clear}) ? "#c62828" : "#1f569c";
}

// The files are read directly, because the desktop's own theme may lack these names or be made for a dark background.
QByteArray DrawingOf(Icon icon, int size)
{
    // Located once, on the first call; a theme installed later is not seen until the program
    // restarts.
    static const QString theme =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, "icons/breeze", QStandardPaths::LocateDirectory);
    // Size goes before group: for 44, all four groups are tried at 44, then all at 22, then at 16.
    // A smaller drawing will do, because it is rendered to the wanted size afterwards.
    for (const int drawnSize : {size, 22, 16})
        for (const char* group : {"actions", "status", "places", "mimetypes"}) {
            QFile file(QString("%1/%2/%3/%4.svg").arg(theme, group, QString::number(drawnSize), BreezeNames.at(icon)));
            if (file.open(QFile::ReadOnly))
                return file.readAll().replace("#232629", TintOf(icon));
        }
    return {};
}

QPixmap PictureOf(Icon icon, int size)
{
    const QString key = QString("icon/%1/%2").arg(BreezeNames.at(icon)).arg(size);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QByteArray drawing = DrawingOf(icon, size);
    // The buffer reads `drawing` in place, so the array must outlive it and stay unchanged until
    // `read()` is done.
    QBuffer buffer(&drawing);
    // The format is named because a buffer has no file extension to tell it. Rendering needs Qt's
    // SVG image plugin; without it the picture is null.
    QImageReader reader(&buffer, "svg");
    // Set before reading, so that the lines are drawn at this size and stay sharp, where enlarging
    // a finished 16-pixel image would blur them.
    reader.setScaledSize({size, size});
    picture = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

QIcon Look::IconOf(Icon icon)
{
    QIcon result;
    // `QIcon` shrinks its pictures but does not enlarge them, so a request for 64 pixels gets the
    // 44-pixel one. `None` gives a null icon.
    if (icon != Icon::None)
        for (const int size : {16, 22, 32, 44})
            result.addPixmap(PictureOf(icon, size));
    return result;
}
