// The titles of an import that follow the entry category: a CT-e's invoice, or its carrier's instalment plan; and
// the supplier of a title typed by hand.
#include "purchasing/notas/importacao/ImportacaoXml.h"

#include "frame/Consultas.h"
#include "platform/core/Currency.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "purchasing/notas/importacao/Titulos.sql.h"

using sql = Titulos_sql;

void ImportacaoXml::geraTitulosAutomaticos(double categoria)
{
    if (Estado.TipoDocumento != "CTe")
        return;
    TQuery& plano = Q_VerificaTransportadora;
    plano.Reopen({{"CODIGO_FORNECEDOR", codFornec}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    LiberaTitulos(true);
    // The advances go with the rest; only a new load offers them again.
    RxMTitulos.EmptyTable();
    int sequencial = 0;
    const QString razaoSocial = plano["RAZAO_SOCIAL"].AsString();
    const auto adiciona = [&](const Variant& valor, const Variant& vencimento, int aprovado) {
        RxMTitulos.AppendRecord({{"Valor", valor},
                                 {"NumeroDuplicata", NumeroNota},
                                 {"DataVencimento", vencimento},
                                 {"Fornecedor", codFornec},
                                 {"RazaoSocial", razaoSocial},
                                 {"Sequencial", sequencial++},
                                 {"Aprovado", aprovado},
                                 {"Adiantamento", 0}});
    };
    const auto emissao = TryStrToDateTime(DataEmissao);

    if (plano["GERA_TITULO_FRETE_AUTO"].AsInteger() != 1) {
        // The invoice and every node after it, each at its original value.
        const XmlNode cobr = InfCTeNorm().Get_cobr().DOMNode();
        const XmlNode fat = cobr.Child("fat");
        if (!fat)
            return;
        bool seguinte = false;
        for (const XmlNode& no : cobr.Children()) {
            seguinte = seguinte || no == fat;
            if (!seguinte)
                continue;
            const QString valor = TextoXml(no, "vOrig");
            adiciona(valor.isEmpty() ? Variant() : Variant(NumeroXml(valor)), emissao ? Variant(*emissao) : Variant(),
                     0);
        }
        return;
    }

    LiberaTitulos(false);
    const double total = NumeroXml(ValorTotal);
    double distribuido = 0;
    for (TDataSet& parcela : plano) {
        const int numero = int(parcela["NUMERO"].AsInteger());
        const int ultima = int(parcela["ULTIMA_PARCELA"].AsInteger());
        // The last instalment takes what the shares of the others left.
        double valor;
        if (numero == ultima) {
            valor = RoundHalfAway(total - distribuido, 2);
        } else {
            valor = RoundHalfAway(parcela["PERCENTUAL"].AsFloat() * total / 100, 2);
            distribuido += valor;
        }
        if (valor <= 0)
            continue;
        const Variant vencimento = emissao ? Variant(*emissao + parcela["DIAS_VENCIMENTO"].AsFloat()) : Variant();
        adiciona(valor, vencimento, numero == 1 && ultima > 1 ? 1 : 0);
    }
}

void ImportacaoXml::FornecedorTituloValidate(TField& campo)
{
    if (campo.IsNull() || campo.AsString().trimmed().isEmpty())
        return;
    const Variant razaoSocial = SelectValue(sql::RazaoSocialFornecedor, {{"CODIGO_FORNECEDOR", campo.AsFloat()}});
    // The older screens tell it in a box of the titles.
    if (razaoSocial.IsNull())
        RecusaCampo("Fornecedor não existe!", Msg::Warning, "Títulos");
    RxMTitulos["RazaoSocial"] = razaoSocial;
}
