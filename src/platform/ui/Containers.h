// Panels, groups, tabs and toolbars. Declare one only when a rule refers to it: a layout makes the others by itself.
#pragma once

#include "platform/ui/Control.h"

class QTabWidget;
class TPageControl;

/// Invisible in itself unless it has a colour: a way to show, hide or disable several controls at once.
class TPanel : public TContainer {
public:
    explicit TPanel(TForm* form, const ControlOptions& options = {});
};

class TGroupBox : public TContainer {
public:
    explicit TGroupBox(TForm* form, const QString& caption = {}, const ControlOptions& options = {});

protected:
    void ShowCaption(const QString& translated) override;
};

/// A strip of speed buttons, each with its caption under its icon.
class TToolBar : public TContainer {
public:
    using Items = std::initializer_list<std::reference_wrapper<TControl>>;

    explicit TToolBar(TForm* form, const ControlOptions& options = {});

    void Add(Items items);
    /// As in `ToolBar.InsertBefore(B_Sair, {B_Cancela, B_Romaneio})`.
    void InsertBefore(const TControl& next, Items items);

private:
    void Arrange(const std::vector<TControl*>& items);
};

class TTabSheet : public TContainer {
public:
    TTabSheet(TForm* form, const QString& caption, const ControlOptions& options = {});
    ~TTabSheet() override;

    /// Whether the tab is offered; the same as Visible(). Code can make a tab current that is not offered.
    bool TabVisible() const { return Visible(); }
    void SetTabVisible(bool offered) { SetVisible(offered); }
    bool IsCurrent() const;

    TPageControl* PageControl() const;

    /// It became the current tab, by the user or from code.
    Event<> OnShow;

protected:
    void ShowCaption(const QString& translated) override;
    void ShowVisible() override;
    void Accelerate() override;
    bool InFront() const override { return IsCurrent(); }
    void BringToFront() override;

private:
    friend class TPageControl;
};

/// Changing the tab takes the focus out of the old one first, so an exit handler can prevent it.
class TPageControl : public TContainer {
public:
    explicit TPageControl(TForm* form, const ControlOptions& options = {});
    ~TPageControl() override;

    void AddPage(TTabSheet& page);
    std::vector<TTabSheet*> Pages() const;

    TTabSheet* ActivePage() const { return active; }
    void SetActivePage(TTabSheet& page);
    /// Counted from 0, over all the tabs, offered or not.
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);

    QWidget* FocusWidget() const override;

    /// These two run only when the user changes the tab; clearing the flag prevents the change.
    Event<bool&> OnChanging;
    Event<> OnChange;

protected:
    bool ClicksItself() const override { return true; }

private:
    friend class TTabSheet;

    QTabWidget* Tabs() const;
    void Drop(const TTabSheet& page);
    void Turn(TTabSheet& page);
    void UserPicks(TTabSheet& page);
    void OfferChanged(TTabSheet& page);
    /// The first tab offered after `index`, in the direction of the turn from the current one; null when none.
    TTabSheet* NextOffered(int index) const;
    void ShowTabs();

    Watched<TTabSheet> active;
    bool showing = false;
};
