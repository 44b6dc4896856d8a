// Controls that only show: labels, images, progress and status bars.
#pragma once

#include "platform/ui/FieldControl.h"

class QLabel;

/// As wide as its caption; with `.chars` or `.stretch` it keeps its width whatever it is given to show.
class TLabel : public TFieldControl {
public:
    explicit TLabel(TForm* form, const QString& caption = {}, const ControlOptions& options = {});

    /// The control that the letter marked with "&" focuses. A layout sets it to the control that the label precedes.
    Watched<TControl> FocusControl;

protected:
    void Load(const TField* field) override;
    void ShowCaption(const QString& translated) override;
    void Accelerate() override;
    bool LooksLocked() const override { return false; }

private:
    const Align align;
    const QString format;
};

/// Shows a field as its caption. Takes the spare width unless `.chars` is given; with `.chars`, numbers go to the
/// right.
class TDBText : public TLabel {
public:
    TDBText(TForm* form, const FieldRef& field, const ControlOptions& options = {});

    const QString& Text() const { return Caption(); }
};

/// Scales its picture to fit. Takes the spare room, unless `.lines` (and `.chars`) fix its size.
class TImage : public TFieldControl {
public:
    explicit TImage(TForm* form, const ControlOptions& options = {});
    TImage(TForm* form, Icon icon, const ControlOptions& options = {});

    /// The content of an image file; anything else shows nothing.
    void SetPicture(const QByteArray& file);
    void SetIcon(Icon icon);
    bool HasPicture() const;

protected:
    void Load(const TField* field) override;
};

class TDBImage : public TImage {
public:
    TDBImage(TForm* form, const FieldRef& field, const ControlOptions& options = {});
};

/// Repaints at once, so that it moves during long work.
class TProgressBar : public TControl {
public:
    explicit TProgressBar(TForm* form, const ControlOptions& options = {});

    int Max() const { return max; }
    int Position() const { return position; }
    void SetMax(int value);
    void SetPosition(int value);
    void StepIt() { SetPosition(position + 1); }

private:
    int max = 100, position = 0;
};

/// A line of texts, counted from 0; a panel appears when it is first given one.
class TStatusBar : public TControl {
public:
    explicit TStatusBar(TForm* form, const ControlOptions& options = {});

    QString Text(int panel = 0) const { return texts.value(panel); }
    void SetText(const QString& text, int panel = 0);

private:
    QStringList texts;
    std::vector<QLabel*> panels;
};
