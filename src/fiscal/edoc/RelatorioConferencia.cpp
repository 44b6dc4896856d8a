/*
 * Lays out in code the two checking reports, one for NF-e and one for NFS-e, over the queries of a
 * ConferenciaNFe. Both take the same path: a report over the notes, a group header that starts a
 * page per note, a section of instalments, then a section of item lines to which the totals and
 * the remarks are attached. The instalment and item queries are reopened with the current note's
 * id as their sections start, so they follow the notes query while the report runs. The report
 * works on those queries rather than on copies, so they must still exist when it is run.
 */
#include "fiscal/edoc/RelatorioConferencia.h"

#include "fiscal/edoc/ColunasRelatorio.h"

namespace {

// The note's fields are read as "{Nota.FIELD}" where a line has a field of the same name.
constexpr auto Nota = "Nota";

std::unique_ptr<Report> NovoRelatorio(const QString& nome, const ConferenciaNFe& conferencia)
{
    auto report = std::make_unique<Report>(nome, conferencia.notas);
    // The notes are both the report's main data and a named source. Inside the item section
    // "{VALOR_ICMS}" is therefore the line's value and "{Nota.VALOR_ICMS}" the note's.
    report->AddSource(Nota, conferencia.notas);
    // The size for texts that set none; the issuer's name and the titles set their own.
    report->Style.Size = 7;
    return report;
}

/// The group of a note, on a new page: the issuer beside the logo and the three title lines.
ReportBand& Cabecalho(Report& report, const ConferenciaNFe& conferencia, double altura, const QString& registro)
{
    ReportGroup& nota = report.Group("ID_NOTA_FISCAL");
    nota.NewPage = true;
    // The height comes from the caller, since it must also hold what the caller adds below the
    // frame: 62 for the NF-e, whose last texts start at 55, and 54 for the NFS-e, whose last start
    // at 48.
    ReportBand& cabecalho = nota.Header(altura);
    // The frame closes at 24, so the callers place their full-width rows from 25 downwards.
    cabecalho.Frame({0, 0, report.Width(), 24});
    cabecalho.Image({1, 1, 28, 22}, conferencia.logo);
    cabecalho.Text({31, 2, 80, 0}, "{EMIT_NOME}").Bold().Size(9);
    cabecalho.Text({31, 7, 80, 0}, "{EMIT_LOGRADOURO}, {EMIT_NUMERO} - {EMIT_BAIRRO}");
    cabecalho.Text({31, 11, 80, 0}, "{EMIT_CIDADE} - {EMIT_UF}  CEP {EMIT_CEP}  Fone {EMIT_FONE}");
    cabecalho.Text({31, 15, 80, 0}, "CNPJ {EMIT_CNPJ}  " + registro);
    // The titles start at 2, 8.5 and 15, each 6 high, and so end at 21, inside the frame. A list
    // with fewer than three titles leaves the remaining lines blank.
    for (int i = 0; i < 3; ++i)
        cabecalho.Label({115, 2 + i * 6.5, 40, 6}, conferencia.titulos.value(i)).Bold().Size(12).Center();
    return cabecalho;
}

/// The instalments of the note, then its lines under their column titles.
ReportSection& ParcelasEItens(Report& report, const ConferenciaNFe& conferencia,
                              std::span<const ColunaRelatorio> colunas)
{
    const double largura = report.Width();
    // Added before the item section, which puts the instalments above the lines.
    ReportSection& fatura = report.SubReport(conferencia.fatura);
    // The report outlives the description it was made from: its events keep the queries themselves.
    fatura.OnStart = [notas = &conferencia.notas, consulta = &conferencia.fatura] {
        // The id is read when the section starts, not when the report is built, so each note gets
        // its own instalments.
        consulta->Reopen({{"ID_NOTA_FISCAL", (*notas)["ID_NOTA_FISCAL"].Value()}});
    };
    ReportBand& parcela = fatura.Detail(4);
    parcela.Text({0, 0, 120, 0},
                 "Parcela {NUMERO_PARCELA}   Vencimento {DATA_VENCIMENTO:dd/mm/yyyy}   Valor {VALOR:#,0.00}");

    ReportSection& itens = report.SubReport(conferencia.itens);
    itens.OnStart = [notas = &conferencia.notas, consulta = &conferencia.itens] {
        // The reopening has to come first: the number of decimals is read from the rows that it
        // brings.
        consulta->Reopen({{"ID_NOTA_FISCAL", (*notas)["ID_NOTA_FISCAL"].Value()}});
        // A product's quantity shows as many decimals as its company's NF-e give it, trailing zeros included.
        if (!consulta->IsEmpty() && !(*consulta)["CASAS_QUANTIDADE"].IsNull()) {
            // Taken from the first line and applied to the whole note: 3 gives "#,0.000" and 0
            // gives "#,0". With no lines or a null count the format is left alone.
            const int casas = static_cast<int>((*consulta)["CASAS_QUANTIDADE"].AsInteger());
            (*consulta)["QUANTIDADE"].DisplayFormat = casas > 0 ? "#,0." + QString(casas, '0') : QString("#,0");
        }
    };
    Colunas(itens.ColumnHeader(5), itens.Detail(4), colunas, largura, {5, 0.5, 3});
    return itens;
}

// Shared by both reports and called last, after the bands of totals. The text is the note's, so it
// is read through the Nota source, as the section itself runs over the items.
void Observacoes(ReportSection& itens, double largura)
{
    ReportBand& observacoes = itens.Summary(20);
    observacoes.Cell({0, 2, largura, 18}, "INFORMAÇÕES COMPLEMENTARES", "{?Nota.OBSERVACOES}").Wrap();
}

} // namespace

// The tax and carrier boxes go in the title band of the item section and the remarks in its
// summary, so the totals are set apart from the lines, unlike the NFS-e, which has both in
// summaries.
std::unique_ptr<Report> relatorioConferenciaNFe(const ConferenciaNFe& conferencia)
{
    auto report = NovoRelatorio("Conferência NF-e", conferencia);
    const double largura = report->Width();

    ReportBand& cabecalho = Cabecalho(*report, conferencia, 62, "IE {EMIT_IE}");
    cabecalho.Label({158, 2, 37, 0}, "Entrada: 2   Saída: 1");
    // The boxes on the right start at 158, clear of the titles, which end at 155 (115 + 40).
    cabecalho.Cell({158, 7, 37, 8}, "TIPO", "{TIPO_NOTA}");
    cabecalho.Cell({158, 15, 37, 8}, "Nº / SÉRIE", "{NUMERO_DOCUMENTO} / {SERIE}");
    cabecalho.Cell({0, 25, largura, 8}, "CHAVE DE ACESSO", "{CHAVE_ACESSO}");
    cabecalho.Label({0, 34, largura, 0}, "DESTINATÁRIO / REMETENTE").Bold();
    cabecalho.Cell({0, 38, 120, 8}, "NOME / RAZÃO SOCIAL", "{DEST_NOME}");
    cabecalho.Cell({120, 38, 45, 8}, "CNPJ / CPF", "{DEST_DOCUMENTO}");
    // The last box of a row takes what is left of the page width, here after 120 + 45 = 165, so
    // the row ends at the right edge. A change to an earlier width must also change this start and
    // this subtraction.
    cabecalho.Cell({165, 38, largura - 165, 8}, "DATA DA EMISSÃO", "{DATA_EMISSAO:dd/mm/yyyy}");
    cabecalho.Cell({0, 46, 100, 8}, "ENDEREÇO", "{DEST_LOGRADOURO}, {DEST_NUMERO} - {DEST_BAIRRO}");
    cabecalho.Cell({100, 46, 45, 8}, "MUNICÍPIO", "{DEST_CIDADE}");
    cabecalho.Cell({145, 46, 10, 8}, "UF", "{DEST_UF}");
    cabecalho.Cell({155, 46, 20, 8}, "IE", "{DEST_IE}");
    cabecalho.Cell({175, 46, largura - 175, 8}, "HORA DA SAÍDA", "{HORA_SAIDA}");
    cabecalho.Label({0, 55, 60, 0}, "FATURA").Bold();
    cabecalho.Text({60, 55, 80, 0}, "{DESCRICAO_FATURAMENTO}");

    // QUANT. has no format of its own because the start of the item section sets one on the field,
    // by the company's decimals. The table is static, so the span handed on stays valid after this
    // function returns.
    static constexpr ColunaRelatorio colunas[] = {
        {"CÓDIGO", 18, "{CODIGO_PRODUTO}", false},
        {"DESCRIÇÃO", 62, "{DESCRICAO}", false, true},
        {"NCM", 16, "{NCM}", false},
        {"CST", 8, "{CST}", false},
        {"UN", 8, "{UNIDADE}", false},
        {"QUANT.", 17, "{QUANTIDADE}", true},
        {"V. UNIT.", 17, "{VALOR_UNITARIO:#,0.0000}", true},
        {"V. TOTAL", 17, "{TOTAL_ITEM:#,0.00}", true},
        {"V. ICMS", 15, "{VALOR_ICMS:#,0.00}", true},
        {"% ICMS", 0, "{ALIQUOTA_ICMS:#,0.00}", true},
    };
    ReportSection& itens = ParcelasEItens(*report, conferencia, colunas);
    // The totals are the note's: a line has ICMS and IPI fields of its own.
    ReportBand& totais = itens.Title(30);
    totais.Label({0, 1, largura, 0}, "CÁLCULO DO IMPOSTO").Bold();
    // Five equal columns, each box placed by a multiple of this width; the note's total covers the
    // last two, from 3 to 5 columns.
    const double coluna = largura / 5;
    totais.Cell({0, 5, coluna, 8}, "BASE DE CÁLCULO DO ICMS", "{Nota.BASE_ICMS:#,0.00}").Right();
    totais.Cell({coluna, 5, coluna, 8}, "VALOR DO ICMS", "{Nota.VALOR_ICMS:#,0.00}").Right();
    totais.Cell({2 * coluna, 5, coluna, 8}, "BASE DE CÁLC. ICMS ST", "{Nota.BASE_ICMS_SUBSTITUICAO:#,0.00}").Right();
    totais.Cell({3 * coluna, 5, coluna, 8}, "VALOR DO ICMS ST", "{Nota.VALOR_ICMS_ST:#,0.00}").Right();
    totais.Cell({4 * coluna, 5, coluna, 8}, "VALOR TOTAL DOS PRODUTOS", "{Nota.TOTAL_PRODUTOS:#,0.00}").Right();
    totais.Cell({0, 13, coluna, 8}, "VALOR DO FRETE", "{Nota.FRETE:#,0.00}").Right();
    totais.Cell({coluna, 13, coluna, 8}, "OUTRAS DESPESAS", "{Nota.DESPESAS_ACESSORIAS:#,0.00}").Right();
    totais.Cell({2 * coluna, 13, coluna, 8}, "VALOR TOTAL DO IPI", "{Nota.VALOR_IPI:#,0.00}").Right();
    totais.Cell({3 * coluna, 13, 2 * coluna, 8}, "VALOR TOTAL DA NOTA", "{Nota.VALOR_TOTAL:#,0.00}").Right();
    // This row has fixed widths instead of the five columns: 80 + 30 + 25 + 30 = 165, and the net
    // weight takes the rest. It ends at 29, within the band's 30.
    totais.Cell({0, 21, 80, 8}, "TRANSPORTADOR", "{Nota.TRANSP_NOME}");
    totais.Cell({80, 21, 30, 8}, "FRETE POR CONTA", "{Nota.MODALIDADE_FRETE}");
    totais.Cell({110, 21, 25, 8}, "PLACA", "{Nota.PLACA_VEICULO}");
    totais.Cell({135, 21, 30, 8}, "PESO BRUTO", "{Nota.PESO_BRUTO:#,0.000}").Right();
    totais.Cell({165, 21, largura - 165, 8}, "PESO LÍQUIDO", "{Nota.PESO_LIQUIDO:#,0.000}").Right();
    Observacoes(itens, largura);
    return report;
}

// Follows the same steps as the NF-e report, with the municipal registration, the service taker
// and the withheld taxes in place of the goods' data.
std::unique_ptr<Report> RelatorioNFSe(const ConferenciaNFe& conferencia)
{
    auto report = NovoRelatorio("Conferência NFS-e", conferencia);
    const double largura = report->Width();

    ReportBand& cabecalho = Cabecalho(*report, conferencia, 54, "Inscrição Municipal {EMIT_IM}");
    cabecalho.Label({158, 2, 37, 0}, "RPS").Bold().Center();
    cabecalho.Cell({158, 7, 37, 8}, "Nº / SÉRIE", "{NUMERO_DOCUMENTO} / {SERIE}");
    cabecalho.Cell({158, 15, 37, 8}, "SITUAÇÃO", "{DESCRICAO_SITUACAO}");
    cabecalho.Label({0, 26, largura, 0}, "TOMADOR DO SERVIÇO").Bold();
    cabecalho.Cell({0, 30, 120, 8}, "NOME / RAZÃO SOCIAL", "{DEST_NOME}");
    cabecalho.Cell({120, 30, 45, 8}, "CNPJ / CPF", "{DEST_DOCUMENTO}");
    cabecalho.Cell({165, 30, largura - 165, 8}, "DATA DA EMISSÃO", "{DATA_EMISSAO:dd/mm/yyyy}");
    cabecalho.Cell({0, 38, 100, 8}, "ENDEREÇO", "{DEST_LOGRADOURO}, {DEST_NUMERO} - {DEST_BAIRRO}");
    cabecalho.Cell({100, 38, 55, 8}, "MUNICÍPIO", "{DEST_CIDADE}");
    cabecalho.Cell({155, 38, 10, 8}, "UF", "{DEST_UF}");
    cabecalho.Cell({165, 38, largura - 165, 8}, "CEP", "{DEST_CEP}");
    cabecalho.Label({0, 48, 60, 0}, "FATURA").Bold();
    cabecalho.Text({60, 48, 80, 0}, "{DESCRICAO_FATURAMENTO}");

    // The quantity has its format here, with up to four decimals and no trailing zeros: 2.5 shows
    // one decimal and 2 shows none.
    static constexpr ColunaRelatorio colunas[] = {
        {"CÓDIGO", 16, "{CODIGO_PRODUTO}", false},
        {"DESCRIÇÃO DO SERVIÇO", 85, "{DESCRICAO}", false, true},
        {"UN", 10, "{UNIDADE}", false},
        {"QUANT.", 18, "{QUANTIDADE:#,0.####}", true},
        {"V. UNIT.", 20, "{VALOR_UNITARIO:#,0.00}", true},
        {"V. TOTAL", 20, "{TOTAL_ITEM:#,0.00}", true},
        {"% ISS", 0, "{ALIQUOTA_ISS:#,0.00}", true},
    };
    ReportSection& itens = ParcelasEItens(*report, conferencia, colunas);
    // The last box, the amount in words, ends at 42 (33 + 9), so a further row needs a taller
    // band.
    ReportBand& impostos = itens.Summary(44);
    impostos.Label({0, 2, largura, 0}, "RETENÇÕES FEDERAIS").Bold();
    const double coluna = largura / 5;
    const struct {
        const char* titulo;
        const char* valor;
    } retencoes[] = {
        {"INSS", "{Nota.VALOR_INSS:#,0.00}"},     {"IRRF", "{Nota.VALOR_IRRF:#,0.00}"},
        {"CSLL", "{Nota.VALOR_CSLL:#,0.00}"},     {"PIS", "{Nota.VALOR_PIS:#,0.00}"},
        {"COFINS", "{Nota.VALOR_COFINS:#,0.00}"},
    };
    // The position in the table is also the column: CSLL, at index 2, starts at two fifths of the
    // width. The count here, the entries of the table and the divisor of the column width must
    // agree.
    for (int i = 0; i < 5; ++i)
        impostos.Cell({i * coluna, 6, coluna, 8}, retencoes[i].titulo, retencoes[i].valor).Right();
    impostos.Cell({0, 15, coluna, 8}, "ALÍQUOTA DO ISS", "{Nota.ALIQUOTAISS}").Right();
    impostos.Cell({coluna, 15, coluna, 8}, "VALOR DO ISSQN", "{Nota.VALOR_ISSQN:#,0.00}").Right();
    // Covers the last three columns, so the row still ends at the right edge.
    impostos.Cell({2 * coluna, 15, 3 * coluna, 8}, "VALOR TOTAL DA NOTA", "{Nota.VALOR_TOTAL:#,0.00}").Right();
    impostos.Cell({0, 24, largura, 8}, "VALOR APROXIMADO DOS TRIBUTOS", "{Nota.VALOR_TRIBUTOS}");
    impostos.Cell({0, 33, largura, 9}, "VALOR POR EXTENSO", "{Nota.VALOR_EXTENSO}").Wrap();
    Observacoes(itens, largura);
    return report;
}
