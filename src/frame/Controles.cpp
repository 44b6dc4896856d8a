/*
 * Gathers routines that act on whole forms: locking and unlocking inputs, ordering toolbars,
 * exporting grids and remembering check boxes. Locking rests on TravaDe, which decides for each
 * control whether it becomes read-only, is disabled or is left alone; HabilitaControles and
 * TravaControles both follow it, so they agree on what a lock is. The check box preferences travel
 * as INI text, one section for each box, written by GravaPreferenciaUsuario and read back by
 * CarregaPreferenciaUsuario.
 */
#include "frame/Controles.h"

#include "frame/Controles.sql.h"
#include "frame/U_TALVO.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridColumn.h"

using sql = Controles_sql;

namespace {

// True when the control is of one of the given classes or derives from one; a null pointer gives
// false.
template <class... Kinds>
bool Is(const TControl* control)
{
    return (dynamic_cast<const Kinds*>(control) || ...);
}

// Leaves out the bound boxes: their state belongs to a record, not to the user's preferences.
std::vector<TCheckBox*> PreferenceBoxes(const TContainer& container)
{
    auto boxes = container.ControlsOf<TCheckBox>();
    std::erase_if(boxes, [](const TCheckBox* box) { return box->IsBound(); });
    return boxes;
}

// A box without a name is stored under its caption, so changing that caption makes its saved state
// unreachable. Names must differ within a form, or two boxes share one section.
QString SectionOf(const TCheckBox& box)
{
    return box.Name.isEmpty() ? box.Caption() : box.Name;
}

} // namespace

namespace {

enum class Trava { Nenhuma, Leitura, Desabilita };

/// How HabilitaControles locks the control: a text edit by its read-only flag, another input by disabling it.
Trava TravaDe(const TControl* control)
{
    // This test stays ahead of the wider list, so that a TEdit is made read-only even if it also
    // matches a class below.
    if (Is<TEdit>(control))
        return Trava::Leitura;
    if (Is<TCustomEdit, TMemo, TCustomButton, TChoiceControl, TCheckBox, TRadioButton, TLookupCombo, TDBGrid>(control))
        return Trava::Desabilita;
    return Trava::Nenhuma;
}

} // namespace

void HabilitaControles(TContainer& container, bool enabled)
{
    for (TControl* control : container.AllControls())
        if (const Trava trava = TravaDe(control); trava == Trava::Leitura)
            control->SetReadOnly(!enabled);
        else if (trava == Trava::Desabilita)
            control->SetEnabled(enabled);
}

std::function<void()> TravaControles(TContainer& container)
{
    // The states must be noted before the lock below, or the locked state would be recorded as the
    // original. The returned function keeps plain pointers, so it must not be called once the
    // controls are gone.
    std::vector<std::pair<TControl*, bool>> antes;
    for (TControl* control : container.AllControls())
        if (const Trava trava = TravaDe(control); trava != Trava::Nenhuma)
            antes.emplace_back(control, trava == Trava::Leitura ? control->ReadOnly() : control->Enabled());
    HabilitaControles(container, false);
    return [antes = std::move(antes)] {
        for (const auto& [control, estado] : antes)
            if (TravaDe(control) == Trava::Leitura)
                control->SetReadOnly(estado);
            else
                control->SetEnabled(estado);
    };
}

void HabilitaCampo(TControl& control, bool enabled)
{
    // Only the opening touches Enabled. Locking relies on read-only and the tab stop, and leaves a
    // disabled edit disabled.
    if (enabled)
        control.SetEnabled(true);
    control.SetReadOnly(!enabled);
    control.TabStop = enabled;
}

void HabilitaCampoDiferimento(const QString& cst, TFieldControl& edit, qint64 diferimento)
{
    // With -1 and an empty CST nothing is looked up; the value stays -1, and since only 1 opens
    // the edit, it is locked.
    if (diferimento == -1 && !cst.isEmpty())
        diferimento = SelectValue(sql::Diferimento, {{"CST", cst}}).AsInteger();
    edit.SetEnabled(diferimento == 1);
    edit.SetColor(diferimento == 1 ? Color::Window : Color::Locked);
    // A field that already holds nothing to defer is left alone, so that the record does not count as changed.
    if (diferimento != 1 && edit.Field() && edit.DataSet()->Editing() && edit.Field()->AsFloat() != 0)
        *edit.Field() = 0;
}

bool DigitoDecimal(QChar c)
{
    return c >= QChar('0') && c <= QChar('9');
}

void AceitaSoDigitos(QChar& key)
{
    if (!DigitoDecimal(key) && key != QChar('\b'))
        key = {};
}

void FocaCampo(TControl& control)
{
    control.SetFocus();
}

void FechaQueries(TForm& form)
{
    for (TQuery* query : form.ComponentsOf<TQuery>())
        query->Close();
}

void OrganizaBarraFerramentas(TToolBar& toolBar)
{
    std::vector<TControl*> buttons = toolBar.Controls();
    // The stable sort keeps buttons of equal Tag in their present order: Tags 3, 1, 1 become the
    // two 1s as they stood, then the 3.
    std::ranges::stable_sort(buttons, {}, &TControl::Tag);
    for (TControl* button : buttons)
        toolBar.Add({*button});
}

void ExportaGridExcel(const TDBGrid& grid)
{
    const auto path = AskFileToSave({.title = "Exportar dados do grid",
                                     .filter = "Planilha (*.xlsx)|*.xlsx|Planilha 97-2003 (*.xls)|*.xls",
                                     .extension = "xlsx"});
    if (!path)
        return;
    // The name may carry another extension than the filters offer, so it is checked before
    // anything is written.
    if (!IsOneOf(UpperCase(ExtractFileExt(*path)), {".XLS", ".XLSX"}))
        Raise("Extensão de arquivo não suportada!");
    grid.ExportTo(*path);
    Inform("Exportação do grid concluída.");
}

void CarregaPreferenciaUsuario(const QString& form, TContainer& container)
{
    const auto stored = TIniFile::FromText(SelectValue(sql::Preferencia, {{"FORM", form}}).AsString());
    for (TCheckBox* box : PreferenceBoxes(container))
        try {
            // A box with nothing stored keeps the state it has now, which makes the form's own
            // setting the default.
            box->SetChecked(stored.ReadBool(SectionOf(*box), "Checked", box->Checked()));
        } catch (const Exception&) {
            // One box's handler must not keep the others from being set.
        }
}

void GravaPreferenciaUsuario(const QString& form, const TContainer& container)
{
    // Starts empty instead of from the stored text, so sections of boxes that no longer exist
    // disappear at the next save.
    TIniFile stored;
    for (const TCheckBox* box : PreferenceBoxes(container))
        stored.WriteBool(SectionOf(*box), "Checked", box->Checked());

    const NamedValues row{{"FORM", form}, {"PREFERENCIA", stored.Text()}};
    // Updates first and inserts only when no row was changed, which is the first save for this
    // form.
    if (ExecSQL(sql::AlteraPreferencia, row) == 0)
        ExecSQL(sql::IncluiPreferencia, row);
}

void MarcaLinhaAtual(GridCell& cell, const TDataSet& dados, const QString& chave)
{
    // The key should be unique in the list, since every row that carries the same value is
    // painted.
    if (dados.Active() && !dados.IsEmpty() && cell[chave] == dados[chave].Value()) {
        cell.background = Rgb(10, 36, 106);
        cell.color = Color::White;
    }
}
