// The duplicates of the invoices in key list 8: one page for each title, its two copies one above the other.
#include "finance/receivables/boletos/GeracaoBoleto.h"

#include "platform/print/PrintImage.h"
#include "platform/print/Report.h"

using sql = GeracaoBoleto_sql;

namespace {

// Height of one copy's frame. The band holds two of these and a gap of 8, so with a band of
// 278.871 it can grow to about 135.4 before the second copy runs past the end.
constexpr double Altura = 133.615;
constexpr char Valor[] = "#,0.00;-#,0.00";

/// One copy, in a frame from the top `y`.
void Copia(ReportBand& band, double largura, double y, const QString& via, ReportItem*& logo)
{
    // Every vertical position below derives from `y`, which is what lets the same code draw both
    // copies. Items on the right are measured back from `largura`.
    band.Frame({0, y, largura, Altura});
    // The image is placed without a picture; the caller keeps the pointer and fills it in for each
    // record.
    logo = &band.Image({3, y + 3, 40, 18});
    band.Field({46, y + 3, 110, 0}, "EMPRESA").Size(12).Bold().Italic();
    band.Field({46, y + 9, 110, 0}, "ENDERECO_EMPRESA").Size(10).Italic();
    band.Field({46, y + 14, 110, 0}, "CIDADE_FONE_EMPRESA").Size(10).Italic();
    band.Field({46, y + 19, 110, 0}, "CNPJ_INSC_EMPRESA").Size(10).Italic();
    band.Label({largura - 38, y + 3, 35, 0}, via).Right();
    band.Label({largura - 60, y + 10, 34, 0}, "DATA DE EMISSÃO:");
    band.Field({largura - 26, y + 9, 24, 0}, "DATA_EMISSAO", "dd/mm/yyyy").Size(12).Bold();

    // The four boxes of this row share the top `t` and the height 20, so the next block starts at
    // t + 23. For the first copy, t is 28 and the discount line falls at 51.
    const double t = y + 28;
    // The invoice's box and the duplicate's, each a value and a number under its heading.
    const auto caixa = [&](double x, const char* titulo, const char* numero, const char* campoValor,
                           const char* campoNumero) {
        band.Frame({x, t, 60, 20});
        band.Label({x, t + 1, 60, 0}, titulo).Bold().Center();
        band.Label({x + 2, t + 7, 26, 0}, "Valor R$");
        band.Label({x + 32, t + 7, 26, 0}, numero);
        band.Field({x + 2, t + 13, 26, 0}, campoValor, Valor).Right();
        band.Field({x + 32, t + 13, 26, 0}, campoNumero);
    };
    caixa(3, "F A T U R A", "Número", "VALOR_FATURA", "NUMERO_FATURA");
    caixa(65, "D U P L I C A T A", "N° Ordem", "VALOR_DUPLICATA", "NUMERO_DUPLICATA");
    band.Frame({127, t, 30, 20});
    band.Label({127, t + 1, 30, 0}, "VENCIMENTO").Bold().Center();
    band.Field({127, t + 10, 30, 0}, "DATA_VENCIMENTO", "dd/mm/yyyy").Size(11).Bold().Center();
    // The last box takes the width left over: it starts at 159 and ends 3 short of the right edge.
    band.Frame({159, t, largura - 162, 20});
    band.Label({159, t + 1, largura - 162, 0}, "Para uso da Instituição Financeira").Size(7).Center().Squeeze();

    const double d = t + 23;
    band.Label({3, d, 24, 0}, "Desconto de ");
    band.Field({27, d, 20, 0}, "DESCONTO", Valor).Right();
    band.Label({49, d, 8, 0}, "até");
    band.Field({57, d, 24, 0}, "DATA_DESCONTO", "dd/mm/yyyy");

    const double s = d + 7;
    // CIDADE appears twice on purpose of layout: the place of payment prints the same field as the
    // payer's city.
    const std::pair<const char*, const char*> sacado[] = {{"Nome Sacado:", "SACADO"},
                                                          {"Endereço:", "ENDERECO"},
                                                          {"Município:", "CIDADE"},
                                                          {"Estado:", "UF"},
                                                          {"Cep:", "CEP"},
                                                          {"Praça Pagto.:", "CIDADE"},
                                                          {"Insc. CNPJ N°:", "CNPJ"},
                                                          {"Inscr. Est. N°:", "INSCRICAO_ESTADUAL"}};
    // Eight rows of 4.5 take the first copy from 58 to 94, which puts the amount in words at 95
    // and the message at 108 to 116.
    double linha = s;
    for (const auto& [rotulo, campo] : sacado) {
        band.Label({3, linha, 28, 0}, rotulo);
        band.Field({32, linha, largura - 36, 0}, campo).Bold().Squeeze();
        linha += 4.5;
    }

    const double e = linha + 1;
    band.Frame({3, e, largura - 6, 12});
    band.Label({5, e + 1, 20, 0}, "VALOR POR");
    band.Label({5, e + 6, 20, 0}, "EXTENSO");
    band.Field({26, e + 1, largura - 32, 10}, "VALOR_EXTENSO").Wrap();
    band.Field({3, e + 13, largura - 6, 8}, "MENSAGEM").Size(8).Wrap();

    // The signatures hang from the bottom of the frame, not from the rows above. In the first copy
    // they start at 122.615, so the table has room for one more row, while a second would push the
    // message into them.
    const double a = y + Altura - 11;
    band.Label({5, a, 60, 0}, "Em ______/_______/_______");
    band.Label({5, a + 6, 60, 0}, "Data do Aceite");
    band.Line(70, a + 5, 130, a + 5);
    band.Label({70, a + 6, 60, 0}, "Assinatura do Sacado").Center();
    band.Field({135, a, largura - 138, 0}, "EMPRESA").Size(8).Center().Squeeze();
    band.Line(135, a + 5, largura - 3, a + 5);
    band.Label({135, a + 6, largura - 138, 0}, "Assinatura do emitente").Center();
}

} // namespace

// Returns false, with no message of its own, when the query finds no title; true means the preview
// was called.
bool TF_eDocImpressaoBoleto::ImprimeDuplicatas()
{
    TQuery Q_Duplicata{sql::Q_Duplicata};
    Q_Duplicata.Open();
    if (Q_Duplicata.IsEmpty())
        return false;
    Report ppRpDuplicata{"Duplicata", Q_Duplicata};
    ppRpDuplicata.Paper = PaperSize::A4();
    ppRpDuplicata.Margins = {6.35, 6.35, 6.35, 6.35};
    const double largura = ppRpDuplicata.Width();
    // The second copy starts at 141.615 and ends at 275.23, inside the band.
    ReportBand& detalhe = ppRpDuplicata.Detail(278.871);
    ReportItem* logos[2] = {};
    Copia(detalhe, largura, 0, "1ª Via", logos[0]);
    Copia(detalhe, largura, Altura + 8, "2ª Via", logos[1]);
    // Runs for each title, since the logo comes from the current record. A null LOGOTIPO assigns
    // an empty image, so the previous title's logo does not stay on the page. The handler refers
    // to locals of this method and must not run after it returns.
    detalhe.OnBeforePrint = [&] {
        const PrintImage logo =
            Q_Duplicata["LOGOTIPO"].IsNull() ? PrintImage() : PrintImage::FromBytes(Q_Duplicata["LOGOTIPO"].AsBytes());
        for (ReportItem* item : logos)
            item->Picture = logo;
    };
    ppRpDuplicata.Preview();
    return true;
}
