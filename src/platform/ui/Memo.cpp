/*
 * Wraps a plain text editor as a field control and builds a bound memo and a coloured log on it.
 * Typing reaches Edited through textChanged, which takes it into `accepted` or puts the last
 * accepted text back; CommitTyped stores it later. Code that changes the editor itself sets
 * `writing` first, so that its change is not taken for typing.
 */
#include "platform/ui/Edits.h"

#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

TMemo::TMemo(TForm* form, const ControlOptions& options)
    : TFieldControl(form, NewBox<QPlainTextEdit>(options), options),
      maxLength(options.maxLength),
      column(options.column),
      upperCase(options.upperCase),
      wantTabs(options.wantTabs)
{
    ShowReadOnly();
    QObject::connect(Editor(), &QPlainTextEdit::textChanged, [this] {
        if (!writing && !Editor()->isReadOnly())
            UserAction([this] { Edited(); });
    });
}

QPlainTextEdit* TMemo::Editor() const
{
    return static_cast<QPlainTextEdit*>(Widget());
}

void TMemo::SetAlignment(Align align)
{
    alignment = align;
    QTextOption option = Editor()->document()->defaultTextOption();
    option.setAlignment(align == Align::Center  ? Qt::AlignHCenter
                        : align == Align::Right ? Qt::AlignRight
                                                : Qt::AlignLeft);
    Editor()->document()->setDefaultTextOption(option);
}

void TMemo::SetScrollBars(ScrollBars bars)
{
    scrollBars = bars;
    const bool both = bars == ScrollBars::Both;
    Editor()->setVerticalScrollBarPolicy(bars == ScrollBars::None               ? Qt::ScrollBarAlwaysOff
                                         : bars == ScrollBars::Vertical || both ? Qt::ScrollBarAlwaysOn
                                                                                : Qt::ScrollBarAsNeeded);
    Editor()->setHorizontalScrollBarPolicy(both ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    Editor()->setLineWrapMode(both ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

QString TMemo::Text() const
{
    return Editor()->toPlainText().replace('\n', "\r\n");
}

bool TMemo::IsEmpty() const
{
    return Editor()->toPlainText().trimmed().isEmpty();
}

QStringList TMemo::Lines() const
{
    // One empty line at the end is dropped: "a\nb\n" gives a and b, and an empty memo gives no
    // lines, so Add starts without a blank line on top.
    QStringList lines = Editor()->toPlainText().split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TMemo::SetText(const QString& value)
{
    // Take clears `modified`, so a later CommitTyped does not store this text again. The store
    // happens even when the editor already showed the value.
    const bool changed = Take(value);
    Store(Text());
    if (changed)
        Fire(OnChange);
}

bool TMemo::Take(const QString& value)
{
    const Temporarily mark(writing, true);
    modified = false;
    accepted = WithPlainBreaks(value);
    if (accepted == Editor()->toPlainText())
        return false;
    Editor()->setPlainText(accepted);
    return true;
}

void TMemo::Add(const QString& line)
{
    SetText((Lines() << line).join('\n'));
}

void TMemo::InsertText(const QString& value)
{
    {
        const Temporarily mark(writing, true);
        Editor()->insertPlainText(WithPlainBreaks(value));
    }
    Edited();
}

void TMemo::Edited()
{
    const QString typed = upperCase ? Editor()->toPlainText().toUpper() : Editor()->toPlainText();
    if (typed == accepted)
        return;
    const TField* field = Field();
    const int own = maxLength ? maxLength : column.Length();
    const int limit = own ? own : field && field->DataType() == FieldType::String ? field->Size() : 0;
    // The length counts as stored, with two characters for a break: "ab\ncd" is 5 in the editor
    // but 6 here, too long for a limit of 5. An edit that adds no length passes even over the
    // limit, so a text loaded too long can be cut down. A limit of 0 means none.
    const bool tooLong = limit && Text().size() > limit && typed.size() > accepted.size();
    {
        // Runs on each way out of this block, before OnChange: a refused edit gets the old text
        // back, an accepted one its capitals.
        const Finally show([&] {
            if (accepted == Editor()->toPlainText())
                return;
            const Temporarily mark(writing, true);
            // The caret goes back by what the edit added: XY pasted after the b of "abc" leaves it
            // at 4, and a refusal gives 4 - (5 - 3) = 2.
            const qsizetype caret = Editor()->textCursor().position() - (typed.size() - accepted.size());
            Editor()->setPlainText(accepted);
            QTextCursor cursor = Editor()->textCursor();
            cursor.setPosition(static_cast<int>(std::clamp<qsizetype>(caret, 0, accepted.size())));
            Editor()->setTextCursor(cursor);
        });
        if (tooLong || !BeginEdit())
            return;
        accepted = typed;
        modified = true;
    }
    Fire(OnChange);
}

void TMemo::CommitTyped()
{
    // Cleared before the store, so a second commit without new typing stores nothing.
    if (std::exchange(modified, false))
        Store(Text());
}

void TMemo::Load(const TField* field)
{
    // Nothing is stored here, as the text comes from the field. Without a field the memo is
    // emptied and OnChange stays silent.
    if (Take(field ? field->AsString() : QString()) && field)
        Fire(OnChange);
}

bool TMemo::WantsKey(const KeyEvent& key) const
{
    return (key.key == Qt::Key_Return || (wantTabs && key.Is(Qt::Key_Tab))) && !ReadOnly();
}

void TMemo::ShowReadOnly()
{
    Editor()->setReadOnly(TFieldControl::LooksLocked());
    ShowColors();
}

TDBMemo::TDBMemo(TForm* form, const FieldRef& field, const ControlOptions& options) : TMemo(form, options)
{
    Bind(field);
}

TLog::TLog(TForm* form, const ControlOptions& options) : TMemo(form, options)
{
    SetReadOnly(true);
    Editor()->setUndoRedoEnabled(false);
}

void TLog::Add(const QString& line, Color color, bool bold)
{
    const Temporarily mark(writing, true);
    QTextCharFormat style;
    if (color != Color::Default)
        style.setForeground(Look::ColorOf(color));
    style.setFontWeight(bold ? QFont::Bold : QFont::Normal);

    QTextCursor end(Editor()->document());
    end.movePosition(QTextCursor::End);
    if (!Editor()->document()->isEmpty())
        end.insertBlock();
    end.insertText(WithPlainBreaks(line), style);
    Editor()->moveCursor(QTextCursor::End);
    // Paints at once, so the line shows even while long work holds up the event loop.
    Editor()->viewport()->repaint();
}

Color TLog::LineColor(int line) const
{
    // The first fragment speaks for the whole block; an empty block, or a number out of range,
    // gives Color::Default.
    const QTextBlock::iterator text = Editor()->document()->findBlockByNumber(line).begin();
    const QBrush ink = text.atEnd() ? QBrush() : text.fragment().charFormat().foreground();
    return ink.style() == Qt::NoBrush ? Color::Default
                                      : Rgb(ink.color().red(), ink.color().green(), ink.color().blue());
}

bool TLog::LineBold(int line) const
{
    const QTextBlock::iterator text = Editor()->document()->findBlockByNumber(line).begin();
    return !text.atEnd() && text.fragment().charFormat().fontWeight() >= QFont::Bold;
}

QString TLog::RichText() const
{
    return Editor()->document()->toHtml();
}

QString TLog::JoinRichText(const QString& first, const QString& second)
{
    // RichText gives whole HTML documents, so the two are parsed into one document rather than put
    // end to end.
    QTextDocument juntos;
    QTextCursor fim(&juntos);
    if (!first.isEmpty())
        fim.insertHtml(first);
    fim.movePosition(QTextCursor::End);
    if (!first.isEmpty())
        fim.insertBlock();
    fim.insertHtml(second);
    return juntos.toHtml();
}
