// Message, confirmation, input, file and folder dialogs, in Portuguese.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class TControl;

/// The icon of a message, and its title when none is given.
enum class Msg { Plain, Information, Warning, Error, Confirmation };

/// `Yes` alone is a notice that the user acknowledges with "Sim".
enum class Answers { Ok, OkCancel, YesNo, YesNoCancel, Yes };
enum class Answer { Ok, Cancel, Yes, No };

/// Closing the dialog answers Cancel where that is offered, else No, else the one button offered.
Answer MessageDlg(const QString& text, Msg kind, Answers offered = Answers::Ok, const QString& title = {});

void ShowMessage(const QString& text, const QString& title = {});
void Inform(const QString& text, const QString& title = {});
void Warn(const QString& text, const QString& title = {});
void ShowError(const QString& text, const QString& title = {});

/// Asks Yes or No.
bool Confirm(const QString& text, const QString& title = {});
bool Confirm(const QString& text, Msg kind, const QString& title = {});
/// Asks Yes or No, and abandons the running action silently on No.
void ConfirmOrAbort(const QString& text, const QString& title = {});

/// Shows the message, focuses the control if it can take the focus, and abandons the running action silently.
/// Within a `RefusalsRaised` scope it raises the message as an error instead.
[[noreturn]] void Refuse(const QString& text, Msg kind = Msg::Warning, const QString& title = {});
[[noreturn]] void Refuse(const QString& text, TControl& focus, Msg kind = Msg::Warning, const QString& title = {});
/// As above, with the buttons offered.
[[noreturn]] void Refuse(const QString& text, Answers offered, Msg kind = Msg::Warning);

/// For a screen that a caller drives without showing it: while one lives, a refusal shows nothing and raises its
/// message as an ordinary error, so that the caller learns and can record why the work stopped. Questions and
/// notices are still put to the user.
class RefusalsRaised {
public:
    RefusalsRaised();
    ~RefusalsRaised();
    RefusalsRaised(const RefusalsRaised&) = delete;
    RefusalsRaised& operator=(const RefusalsRaised&) = delete;

private:
    bool outer;
};

/// Each of the following gives nothing when the user cancels.
std::optional<QString> AskText(const QString& title, const QString& prompt, const QString& proposal = {});

/// AskFileToSave({.filter = "Arquivo PDF (*.pdf)|*.pdf", .name = "boletos.pdf", .extension = "pdf"})
struct FileChoice {
    QString title{};
    QString filter{};    ///< pairs of description and patterns: "Texto|*.txt;*.rem|Todos|*.*"
    QString folder{};    ///< where the dialog starts
    QString name{};      ///< the proposed file
    QString extension{}; ///< added to a name typed without one
};

std::optional<QString> AskFileToOpen(const FileChoice& choice = {});
std::optional<QString> AskFileToSave(const FileChoice& choice = {});
std::optional<QString> AskFolder(const QString& title, const QString& start = {});

// ---- Answering in place of a person ----

struct DialogRequest {
    enum class Type { Message, Input, OpenFile, SaveFile, Folder };

    Type type = Type::Message;
    Msg kind = Msg::Plain;
    Answers offered = Answers::Ok;
    QString title{};
    QString text{};     ///< the message or the prompt
    QString proposal{}; ///< the proposed text, or the path at which a file or folder dialog starts
    QString filter{};
    QString extension{};
};

struct DialogReply {
    Answer answer = Answer::Cancel; ///< Ok accepts the text or path
    QString text{};
};

using DialogResponder = std::function<DialogReply(const DialogRequest&)>;

/// While a responder is set no dialog is shown. Returns the one that it replaces.
DialogResponder SetDialogResponder(DialogResponder responder);
