/*
 * Maps data set columns to the members of the boleto service's JSON and turns each value into the
 * form the chosen payload expects. AdicionaCampos walks a list and looks up each entry's column. A
 * column that exists goes through DaColuna, while one that is unnamed or absent gets the default
 * of its type from SemColuna. Both return an optional, and an empty one means that the member is
 * left out, which differs from sending an empty value. Carga selects between the two payload
 * styles.
 */
#include "finance/collection/boletoweb/Campos.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

using enum TJSONTipoCampo;

// clang-format off
const TListaCampos ListaCamposBoleto{
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
    {"EMAIL_FINANCEIRO", "SacadoEmail"},
    {"ENDERECO_NUMERO_BOLETOWEB", "SacadoEnderecoNumero"},
    {"BAIRRO", "SacadoEnderecoBairro"},
    {"CEP", "SacadoEnderecoCep"},
    {"CIDADE", "SacadoEnderecoCidade"},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
    {"ENDERECO", "SacadoEnderecoLogradouro"},
    {"SacadoEnderecoPais", "SacadoEnderecoPais"},
    {"UF", "SacadoEnderecoUf"},
    {"NOME_CLIENTE", "SacadoNome"},
    {"SacadoTelefone", "SacadoTelefone"},
    {"SacadoCelular", "SacadoCelular"},
    {"DATA_EMISSAO", "TituloDataEmissao"},
    {"DATA_VENCIMENTO", "TituloDataVencimento"},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
    {"NUMERO_TITULO", "TituloNumeroDocumento"},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite"},
    {"TituloDocEspecie", "TituloDocEspecie"},
    {"", "TituloCodDesconto"},
    {"DATA_DESCONTO", "TituloDataDesconto"},
    {"DESCONTO", "TituloValorDescontoTaxa"},
    {"", "TituloCodDesconto2"},
    {"", "TituloDataDesconto2"},
    {"", "TituloValorDescontoTaxa2"},
    {"", "TituloCodigoJuros"},
    {"", "TituloDataJuros"},
    {"", "TituloValorJuros"},
    {"TituloCodigoMulta", "TituloCodigoMulta"},
    {"TituloDataMulta", "TituloDataMulta"},
    {"MULTA", "TituloValorMultaTaxa"},
    {"CODIGO_PROTESTO", "titulocodprotesto"},
    {"DIAS_PROTESTO", "TituloPrazoProtesto"},
    {"", "TituloCodBaixaDevolucao"},
    {"", "TituloPrazoBaixa"},
    {"", "TituloSacadorAvalista"},
    {"", "TituloSacadorAvalistaEndereco"},
    {"", "TituloSacadorAvalistaCidade"},
    {"", "TituloSacadorAvalistaCEP"},
    {"", "TituloSacadorAvalistaUF"},
    {"", "TituloInscricaoSacadorAvalista"},
    {"", "TituloEmissaoBoleto"},
    {"", "TituloCategoria"},
    {"", "TituloPostagemBoleto"},
    {"", "TituloCodEmissaoBloqueto"},
    {"", "TituloOutrosAcrescimos"},
    {"", "TituloInformacoesAdicionais"},
    {"", "TituloInstrucoes"},
    {"", "TituloParcela"},
    {"", "TituloVariacaoCarteira"},
    {"", "TituloCodigoReferencia"},
    {"", "TituloTipoCobranca"},
    {"hibrido", "hibrido", tpBoolean},
};

// The ids of the boletos are not listed here, since MontaJSONImpressao adds them after these
// members.
const TListaCampos ListaCamposImpressao{
    {"TIPO_IMPRESSAO_BOLETOWEB", "TipoImpressao", tpInteger},
};
// clang-format on

namespace {

// Tells the column types that hold fractions, because numeric and money members are written
// differently for them.
bool Fracionario(const TField& campo)
{
    return campo.DataType() == FieldType::Float || campo.DataType() == FieldType::Currency;
}

// Text becomes an empty string, numbers 0 and booleans false, while dates get the same empty Json
// that DaColuna gives for a blank date.
std::optional<Json> SemColuna(TJSONTipoCampo tipo, Carga carga)
{
    switch (tipo) {
    case tpString:
        return Json(QString());
    case tpMoney:
        // Money without a column is dropped from a print request, but a boleto falls through and
        // carries 0.
        if (carga == Carga::Impressao)
            return std::nullopt;
        [[fallthrough]];
    case tpNumeric:
    case tpInteger:
        return Json(0);
    case tpBoolean:
        return Json(false);
    case tpDate:
    case tpDateTime:
        break;
    }
    return Json();
}

// Converts by the member's type and, for numbers and money, by the column's own type too. A pair
// that no branch handles returns nullopt, so the member is omitted.
std::optional<Json> DaColuna(const TField& campo, TJSONTipoCampo tipo, Carga carga)
{
    // Tested on the text so that a date column without a value sends an empty Json instead of a
    // formatted date.
    const bool vazio = Trim(campo.AsString()).isEmpty();
    switch (tipo) {
    case tpString:
        // Just the capital Á is replaced in a boleto; other accented letters pass unchanged, and a
        // print request keeps the text as it is.
        return Json(carga == Carga::Boleto ? campo.AsString().replace(u'Á', 'A') : campo.AsString());
    case tpNumeric:
        // A fraction goes to a boleto as text and to a print request as a JSON number.
        if (Fracionario(campo))
            return carga == Carga::Boleto ? Json(campo.AsString()) : Json(campo.AsFloat());
        if (campo.DataType() == FieldType::Integer)
            return Json(campo.AsInteger());
        return std::nullopt;
    case tpInteger:
        return Json(campo.AsInteger());
    case tpBoolean:
        return Json(campo.AsBoolean());
    case tpDate:
        return vazio ? Json() : Json(FormatDateTime("dd-mm-yyyy", campo.AsDateTime()));
    case tpDateTime:
        if (vazio)
            return Json();
        // In these patterns mm is the month and nn the minutes. The payloads differ solely in the
        // mark before the milliseconds, a period for a boleto and a colon for a print request.
        return Json(FormatDateTime(carga == Carga::Boleto ? "dd-mm-yyyy'T'hh:nn:ss.zzz" : "dd-mm-yyyy'T'hh:nn:ss:zzz",
                                   campo.AsDateTime()));
    case tpMoney:
        // The amount is sent as text with grouped thousands and two decimals, not as a JSON
        // number.
        if (carga == Carga::Boleto && Fracionario(campo))
            return Json(FormatFloat("#,##0.00", campo.AsFloat()));
        break;
    }
    return std::nullopt;
}

} // namespace

void AdicionaCampos(Json& objeto, const TListaCampos& lista, const TDataSet& dados, Carga carga)
{
    for (const TDeDadosParaJSON& entrada : lista) {
        // An entry with an empty column name skips the look-up and so takes its default whatever
        // the data set holds.
        const TField* campo =
            entrada.NomeColunaDataSet.isEmpty() ? nullptr : dados.FindField(entrada.NomeColunaDataSet);
        const auto valor =
            campo ? DaColuna(*campo, entrada.TipoDoCampoJSON, carga) : SemColuna(entrada.TipoDoCampoJSON, carga);
        if (valor)
            objeto.Set(entrada.NomeColunaAPI, *valor);
    }
}
