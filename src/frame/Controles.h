// The global routines that work on forms and their controls.
#pragma once

#include <QString>

#include <functional>

struct GridCell;
class TContainer;
class TControl;
class TDataSet;
class TDBGrid;
class TFieldControl;
class TForm;
class TToolBar;

/// At any depth: text edits become read-only, and every other input is disabled; or the reverse.
void HabilitaControles(TContainer& container, bool enabled);
/// Locks as HabilitaControles(container, false) does, and returns what gives each control back the state it had then:
/// a form that locks its controls for one row opens them again for the next without opening what was shut before.
std::function<void()> TravaControles(TContainer& container);
/// Makes one edit editable, or read-only and passed over by Tab.
void HabilitaCampo(TControl& control, bool enabled);
/// Opens the edit when the tax situation has deferral (-1 looks that up); otherwise locks it and zeroes its field.
/// Painted as editable or locked.
void HabilitaCampoDiferimento(const QString& cst, TFieldControl& edit, qint64 diferimento = -1);
/// Turns to the control's tab first.
void FocaCampo(TControl& control);
/// The digits 0 to 9: a digit of another script is a character that no bank or tax file takes.
bool DigitoDecimal(QChar c);
/// The key press of a field of digits: the digits 0 to 9 and backspace pass, any other key is dropped.
void AceitaSoDigitos(QChar& key);

void FechaQueries(TForm& form);
/// Orders the buttons by their Tag.
void OrganizaBarraFerramentas(TToolBar& toolBar);

/// Draws the row that `dados` stands on (found by its `chave`) white on dark blue, also while the grid has not the
/// focus: the lists keep their chosen row marked while the user works in their filters or buttons.
void MarcaLinhaAtual(GridCell& cell, const TDataSet& dados, const QString& chave);

/// Asks for a file name, writes the spreadsheet and says so.
void ExportaGridExcel(const TDBGrid& grid);

/// The state of the unbound check boxes in the container, kept in the database for each user and form under the boxes'
/// `.name`.
void CarregaPreferenciaUsuario(const QString& form, TContainer& container);
void GravaPreferenciaUsuario(const QString& form, const TContainer& container);
