// Cargo manifests: the outgoing invoices that one freight bill carries, under a number, a date and an observation of
// their own. The freight-bill list makes the manifest form without showing it and asks it for a new manifest, which
// its editor fills.
#pragma once

#include "frame/Frame.h"

#include <optional>

class TF_ManifestoCarga : public TF_EntryGrid2 {
public:
    TF_ManifestoCarga();

    /// A new manifest in its editor.
    void B_AlteraClick() override;

    TQuery& Q_ManifestoCarga = MainTable;
    TQuery Q_Empresa{this};
    TLookupCombo DBLookupComboBox1{this, {Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL"}, {.chars = 40}};
    TDBGrid DBGrid1{this, Q_ManifestoCarga};

    /// The new manifest is for the freight bill under the list's cursor.
    bool frete = false;
    /// The number that the editor proposed for the new manifest.
    std::optional<qint64> numeroProposto;

private:
    void Arrange();
    void Q_ManifestoCargaAfterInsert();
    void Q_ManifestoCargaBeforePost();
};

inline FormVar<TF_ManifestoCarga> F_ManifestoCarga;

class TF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
public:
    explicit TF_ManifestoCargaDetalhe(TF_ManifestoCarga& manifestos);

    void FormShow() override;
    /// Reads the bill of the number in "Frete CTRC": its invoices' numbers, and its key for the manifest.
    void LeFrete();
    /// Saves the manifest and adds the bill's invoices to it.
    void SpeedButton2Click();
    void B_ExcluiItemClick();

    TQuery Q_ManifestoCargaItem{this};
    TDBEdit DBEdit1{this, "NUMERO_MANIFESTO", {.chars = 10}};
    TDBDateEdit E_DataEmissao{this, "DATA_EMISSAO"};
    TDBMemo DBMemo1{this, "OBSERVACAO", {.lines = 3, .upperCase = true}};
    TDBNumEdit DBNumEdit2{this, "NUMERO_CTRC", {.chars = 10}};
    TSpeedButton SpeedButton1{this, "", Icon::Search, {.hint = "Pesquisa o frete"}};
    TSpeedButton SpeedButton2{this, "", Icon::Import, {.hint = "Carrega as notas do frete (F8)"}};
    TMenuItem CarregaNotas1{this, SpeedButton2, "F8"};
    TDBGrid DBGrid1{this, Q_ManifestoCargaItem, {.lines = 10}};
    TSpeedButton B_ExcluiItem{this, "&Exclui", Icon::Delete, {.hint = "Exclui Registro"}};

    /// The bill's invoice numbers, parted by commas, as last read.
    QString notas;

private:
    void Arrange();

    TF_ManifestoCarga& manifestos;
};

inline FormVar<TF_ManifestoCargaDetalhe> F_ManifestoCargaDetalhe;
