// The freight letter of a subcontracted CT-e, a sheet of three parts (the freight advance, the driver's copy and the
// contract with its settlement), and the fuelling orders of the trips, two to a page.
#pragma once

#include "frame/forms/U_Filter.h"
#include "platform/data/DataSet.h"
#include "platform/print/PrintImage.h"
#include "platform/print/Report.h"

#include <functional>
#include <memory>

struct CartaFreteImpressao {
    TDataSet& cartas;
    PrintImage logo;
    /// The "Sem Valor" mark over each part: a draft reprint.
    bool semValor = false;
    /// The carrier, by the issuer of the letter's CT-e, asks for its letters without the issuer's header.
    std::function<bool(const Variant& emitente)> retiraCabecalho;
};

/// One sheet a letter. Each letter takes the texts of its own CIOT registration and its own issuer's header.
std::unique_ptr<Report> relatorioCartaFrete(const CartaFreteImpressao& impressao);

/// The three lines of a part's notice, by whether the letter's contract is registered in the CIOT.
struct TextosCartaFrete {
    QStringList parte1, parte2, parte3;
    QString titulo;     ///< of the contract part
    QString rodoviario; ///< the "RODOVIÁRIO DE BENS" label
};
TextosCartaFrete textosCartaFrete(const QString& registroCiot);

/// The orders on a half sheet each; a line parts the two of one page.
std::unique_ptr<Report> relatorioAbastecimentoViagem(TDataSet& ordens, const PrintImage& logo);

/// Asks whether the letters printed before are printed again, and whether as drafts ("Modo Rascunho.", checked at
/// first). OK is "Sim".
class TF_ReimpressaoCartaFrete : public TFilter {
public:
    explicit TF_ReimpressaoCartaFrete(const QString& numeros);

    TLabel lblMensagem;
    TCheckBox chkRascunho{this, "Modo Rascunho."};
};
