// The tax checks of the incoming-invoice units that the header, the items and the import share: the field states a
// release box or a tax situation gives the rate and value edits, the checks of the situations, the CFOP and the
// PIS/COFINS credit, the desonerated ICMS and the DIFAL of an item.
#pragma once

#include "platform/core/Variant.h"
#include "platform/ui/Color.h"

class TCheckBox;
class TCustomEdit;
class TLabel;

/// The yellow of a value freed for typing.
constexpr Color CorLiberado = Rgb(0xFF, 0xFF, 0xAE);
/// A freed value is typed on yellow; a computed one is shown locked, in grey.
void PintaValor(TCustomEdit& valor, bool livre);
/// A value edit is typed only while its release box is ticked: yellow then, locked grey otherwise. Without a box
/// nothing changes.
bool HabilitaEditPorCheckBox(TCustomEdit& valor, TCheckBox* box);
/// The box frees the value only while both the base and the rate are above 0; otherwise it is cleared and locked.
bool HabilitaValorPorBaseAliquota(TCustomEdit& base, TCustomEdit& aliquota, TCustomEdit& valor, TCheckBox* box);

/// The fields of one tax that a situation check opens or locks.
struct CamposImposto {
    TCustomEdit* aliquota = nullptr;
    TCustomEdit* valor = nullptr;
    TCheckBox* box = nullptr;
};

/// The ICMS situation; with `mensagens` (the item save) a taxed one also warns of a rate or value of 0, but goes on.
bool ValidaSituacaoTributariaICMS(const QString& cst, bool mensagens, CamposImposto icms, int transferenciaIcms,
                                  const Variant& categoria, int regimeEspecial);
bool ValidaSituacaoTributariaIPI(const QString& cst, bool mensagens, CamposImposto ipi);
bool ValidaSituacaoTributariaPisCofins(const QString& cst, bool mensagens, CamposImposto pis, CamposImposto cofins);
/// False, after saying why, when the CFOP is unknown or not of an incoming operation.
bool ValidaCFOPEntrada(const Variant& cfop);
/// The credit type or base allowed for the CFOP: writes its description into the label's field, or the empty text.
bool ValidaTipoCreditoPisCofins(TLabel& descricao, const Variant& cfop, const Variant& codigo);
bool ValidaBaseCreditoPisCofins(TLabel& descricao, const Variant& cfop, const Variant& codigo);
/// False, after a warning, for a natural-person supplier under a situation that does not allow one.
bool ValidaSituacaoPisCofinsPessoaFisica(const QString& cst, const Variant& fornecedor);

/// ICMS = (B − B × D / 100) × A / 100 to the cent; the desonerated part is B × A / 100 less the unrounded ICMS. Both
/// halves to even.
void CalculaICMSDesonerado(double& icms, double& desonerado, double base, double aliquota, double desoneracao);

/// What the DIFAL form of an item is looked up by.
struct ChaveDifal {
    QString cst, ufOrigem, ufDestino;
    Variant fornecedor, material, categoria, natureza, enquadramento, classificacao, cfop, dataEntrada;
};
/// The entry rule's form, else the fiscal classification's exception, else the supplier's; "U" when none has a row.
QString BuscaFormaCalculoDifal(const ChaveDifal& chave);

/// |ICMS rate − origin-state rate|, a missing rate counting as 0.
double CalculaDiferencialAliquota(double aliquotaIcms, double aliquotaOrigem);
/// What the database works the DIFAL base and value out from.
struct Difal {
    QString forma;
    double mercadoria = 0, diferencial = 0, aliquotaOrigem = 0, aliquotaInterna = 0;
    bool liberaBase = false;
    double baseLiberada = 0;
};
double CalculaBaseDiferencialAliquota(const Difal& d);
double CalculaValorDiferencialAliquota(const Difal& d, double base);
/// The base, then the value from it.
void CalculaDiferencialAliquotaItem(const Difal& d, double& valor, double& base);

/// The state declaration's ST operation of the nature, by whether the ST value is 0; Null when it has none.
Variant BuscaOperacaoStDief(double valorIcmsSt, const Variant& cfop);
