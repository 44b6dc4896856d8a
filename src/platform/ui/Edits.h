// Text, number and date edits, memos and the log.
#pragma once

#include "platform/ui/FieldControl.h"

#include <optional>

class QLineEdit;
class QPlainTextEdit;

/// The characters that a plain edit of a column takes: what the column holds (a number's digits, and its decimal
/// comma), read once the database can be asked, as a field over the column learns it.
class ColumnLimit {
public:
    explicit ColumnLimit(const ColumnName& column) : column(column.name ? column.name : ""), database(column.database)
    {}

    /// 0 for no column, and while the database cannot be asked yet.
    int Length();
    /// The digits before the comma that a number column with decimals holds; 0 for any other column. Its length
    /// leaves room for a sign and thousands separators, so that the value, not the typing, is what is bounded.
    int WholeDigits();
    /// The column's own name, for the words of a refusal.
    QString Name() const { return column.mid(column.lastIndexOf('.') + 1); }

private:
    void Learn();

    QString column;
    TDatabase* database;
    std::optional<int> length;
    int wholeDigits = 0;
};

/// The base of the one-line edits. OnChange runs whenever the value really changes: by typing, from code or with the
/// row.
class TCustomEdit : public TFieldControl {
public:
    /// Without thousands separators; "" for a mask in which nothing was typed.
    const QString& Text() const { return text; }
    void SetText(const QString& value);
    void Clear() { SetText({}); }
    /// Nothing but blanks.
    bool IsEmpty() const;
    /// What the user reads.
    QString DisplayText() const;
    /// Something was typed since the value was last set or stored.
    bool Modified() const { return modified; }
    bool HoldsUnreadable() const override;
    void FocusReturned() override;

    /// A bound edit takes both from its field unless it is given its own.
    void SetEditMask(const QString& mask);
    void SetMaxLength(int length);
    /// The grey text that an empty edit shows in place of a value.
    void SetPlaceholder(const QString& text);
    QString Placeholder() const;

    void SelectAll();
    void MoveCaretToEnd();
    /// The width the edit asks of its layout, in characters, in place of the one it was declared with.
    void SetWidthChars(int count);

protected:
    TCustomEdit(TForm* form, const ControlOptions& options, int defaultChars);

    QLineEdit* Line() const;
    void SetWidthInChars(int chars, int extraPixels = 0);
    /// As if the user had typed it.
    void Enter(const QString& value);
    void Redisplay();

    virtual QString TextOf(const TField& field) const;
    virtual void Write(TField& field, const QString& value) const;
    /// The text while the focus is elsewhere.
    virtual QString Formatted() const;
    /// The typed text in its proper form; raises when it has none.
    virtual QString Validated() const;
    virtual bool SameValue(const QString& a, const QString& b) const { return a == b; }
    virtual bool IsNumeric() const;
    virtual bool IsWhole() const;
    virtual void FitTo(const TField& field);

    void Load(const TField* field) override;
    void CommitTyped() override;
    QString ReadableValue() const;
    void DropUnreadable() override;
    void FocusChanged(bool focused) override;
    bool HandleKey(const KeyEvent& key) override;
    void ShowReadOnly() override;
    bool ReadOnlyWhenLocked() const override { return true; }

    int chars;      ///< 0 unless declared
    QString format; ///< its own, which goes before the field's
    /// The column that a plain edit writes, which a number edit's value must also fit.
    mutable ColumnLimit column;

private:
    void Edited();
    QString TypedText() const;
    bool Take(const QString& value);
    void ApplyMask(const QString& value);
    void ApplyRules();
    /// The typing limit, which never cuts a longer text that code or the row put in: what is there can be read and
    /// shortened, and typing resumes below the limit.
    void FitLimit(qsizetype length);

    QString text, ownMask, mask;
    int maxLength;
    const Align align;
    const bool upperCase;
    bool modified = false, showsField = false, editing = false;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TForm* form, const ControlOptions& options = {});
};

/// Suits a field of any type: width, alignment, mask, format and allowed keys follow the field.
class TDBEdit : public TEdit {
public:
    TDBEdit(TForm* form, const FieldRef& field, const ControlOptions& options = {});
};

/// A whole number without separators, unless `.decimals` or `.format` say otherwise. Empty reads as 0.
class TNumEdit : public TCustomEdit {
public:
    explicit TNumEdit(TForm* form, const ControlOptions& options = {});

    double Value() const;
    qint64 AsInteger() const;
    Currency AsCurrency() const { return Value(); }
    void SetValue(const Variant& value);

    void SetDecimals(int count);
    void SetDisplayFormat(const QString& mask);
    /// A typed value outside the range is brought into it.
    void SetRange(double least, double most);

protected:
    TNumEdit(TForm* form, const ControlOptions& options, int defaultDecimals);

    double Limited(double value) const;

    QString Formatted() const override;
    QString Validated() const override;
    bool IsNumeric() const override { return true; }
    bool IsWhole() const override { return Decimals() == 0; }
    void FitTo(const TField&) override {}

private:
    /// -1 when they are not limited.
    int Decimals() const;

    int decimals;
    const int defaultDecimals;
    std::optional<std::pair<double, double>> range;
};

class TDBNumEdit : public TNumEdit {
public:
    TDBNumEdit(TForm* form, const FieldRef& field, const ControlOptions& options = {});
};

/// Two decimals and thousands separators.
class TCurrencyEdit : public TNumEdit {
public:
    explicit TCurrencyEdit(TForm* form, const ControlOptions& options = {});
};

class TDBCurrencyEdit : public TCurrencyEdit {
public:
    TDBCurrencyEdit(TForm* form, const FieldRef& field, const ControlOptions& options = {});
};

class TSpinEdit : public TNumEdit {
public:
    explicit TSpinEdit(TForm* form, const ControlOptions& options = {});

    double Increment = 1;

protected:
    bool HandleKey(const KeyEvent& key) override;

private:
    void Step(int direction);
};

class TDBSpinEdit : public TSpinEdit {
public:
    TDBSpinEdit(TForm* form, const FieldRef& field, const ControlOptions& options = {});
};

/// "dd/mm/yyyy" with a calendar, or what `.format` says, as in "dd/mm/yyyy hh:nn". The focus cannot leave a bad date.
class TDateEdit : public TCustomEdit {
public:
    explicit TDateEdit(TForm* form, const ControlOptions& options = {});

    /// "No date" while it is empty or incomplete.
    TDateTime Date() const;
    void SetDate(TDateTime value);

    /// After a day was picked in the calendar, which leaves the focus in the edit.
    Event<> OnCloseUp;

protected:
    TDateEdit(TForm* form, const ControlOptions& options, const char* defaultFormat);

    QString TextOf(const TField& field) const override;
    void Write(TField& field, const QString& value) const override;
    QString Formatted() const override { return Text(); }
    QString Validated() const override;
    bool SameValue(const QString& a, const QString& b) const override;
    bool IsNumeric() const override { return false; }
    void FitTo(const TField&) override {}
    bool HandleKey(const KeyEvent& key) override;

private:
    bool HasDate() const { return format.contains('/'); }
    std::optional<TDateTime> Parse(const QString& value) const;
    void DropCalendar();
};

class TDBDateEdit : public TDateEdit {
public:
    TDBDateEdit(TForm* form, const FieldRef& field, const ControlOptions& options = {});
};

/// "hh:nn". Bound to a date field it keeps that field's day; bound to a text field it stores its text.
class TTimeEdit : public TDateEdit {
public:
    explicit TTimeEdit(TForm* form, const ControlOptions& options = {});

    TDateTime Time() const { return Date(); }
    void SetTime(TDateTime value);
};

class TDBTimeEdit : public TTimeEdit {
public:
    TDBTimeEdit(TForm* form, const FieldRef& field, const ControlOptions& options = {});
};

/// Takes the spare room, unless `.lines` fixes its height.
class TMemo : public TFieldControl {
public:
    explicit TMemo(TForm* form, const ControlOptions& options = {});

    /// Lines are parted by CR LF.
    QString Text() const;
    void SetText(const QString& value);
    void Clear() { SetText({}); }
    bool IsEmpty() const;
    QStringList Lines() const;
    void Add(const QString& line);
    /// Puts the text at the caret, in place of the selection.
    void InsertText(const QString& value);
    /// How the lines sit between the memo's sides.
    void SetAlignment(Align align);
    Align Alignment() const { return alignment; }
    /// Without a setting the vertical bar shows while the text does not fit. With both, lines are not wrapped: a long
    /// one is scrolled to.
    enum class ScrollBars { Automatic, None, Vertical, Both };
    void SetScrollBars(ScrollBars bars);
    ScrollBars GetScrollBars() const { return scrollBars; }

protected:
    QPlainTextEdit* Editor() const;

    void Load(const TField* field) override;
    void CommitTyped() override;
    bool WantsKey(const KeyEvent& key) const override;
    void ShowReadOnly() override;
    bool ReadOnlyWhenLocked() const override { return true; }

    bool writing = false; ///< the text is being changed by code

private:
    void Edited();
    bool Take(const QString& value);

    QString accepted; ///< what a refused change returns to
    Align alignment = Align::Default;
    ScrollBars scrollBars = ScrollBars::Automatic;
    const int maxLength;
    ColumnLimit column;
    const bool upperCase;
    const bool wantTabs;
    bool modified = false;
};

class TDBMemo : public TMemo {
public:
    TDBMemo(TForm* form, const FieldRef& field, const ControlOptions& options = {});
};

/// A read-only memo whose lines have colours, and which keeps its last line in view.
class TLog : public TMemo {
public:
    explicit TLog(TForm* form, const ControlOptions& options = {});

    void Add(const QString& line, Color color = Color::Default, bool bold = false);
    /// Counted from 0.
    Color LineColor(int line) const;
    bool LineBold(int line) const;
    /// The lines with their colours and weights, as HTML.
    QString RichText() const;
    /// One rich text after the other; an empty or plain first one is taken as it reads.
    static QString JoinRichText(const QString& first, const QString& second);

protected:
    bool LooksLocked() const override { return false; }
};
