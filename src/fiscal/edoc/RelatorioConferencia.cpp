#include "fiscal/edoc/RelatorioConferencia.h"

std::unique_ptr<Report> relatorioConferenciaNFe(const ConferenciaNFe& conferencia)
{
    auto report = std::make_unique<Report>("Conferência NF-e", conferencia.notas);
    report->Style.Size = 7;
    const double largura = report->Width();

    ReportGroup& nota = report->Group("ID_NOTA_FISCAL");
    nota.NewPage = true;
    ReportBand& cabecalho = nota.Header(62);
    cabecalho.Frame({0, 0, largura, 24});
    cabecalho.Image({1, 1, 28, 22}, conferencia.logo);
    cabecalho.Text({31, 2, 80, 0}, "{EMIT_NOME}").Bold().Size(9);
    cabecalho.Text({31, 7, 80, 0}, "{EMIT_LOGRADOURO}, {EMIT_NUMERO} - {EMIT_BAIRRO}");
    cabecalho.Text({31, 11, 80, 0}, "{EMIT_CIDADE} - {EMIT_UF}  CEP {EMIT_CEP}  Fone {EMIT_FONE}");
    cabecalho.Text({31, 15, 80, 0}, "CNPJ {EMIT_CNPJ}  IE {EMIT_IE}");
    for (int i = 0; i < 3; ++i)
        cabecalho.Label({115, 2 + i * 6.5, 40, 6}, conferencia.titulos.value(i)).Bold().Size(12).Center();
    cabecalho.Label({158, 2, 37, 0}, "Entrada: 2   Saída: 1");
    cabecalho.Cell({158, 7, 37, 8}, "TIPO", "{TIPO_NOTA}");
    cabecalho.Cell({158, 15, 37, 8}, "Nº / SÉRIE", "{NUMERO_DOCUMENTO} / {SERIE}");
    cabecalho.Cell({0, 25, largura, 8}, "CHAVE DE ACESSO", "{CHAVE_ACESSO}");
    cabecalho.Label({0, 34, largura, 0}, "DESTINATÁRIO / REMETENTE").Bold();
    cabecalho.Cell({0, 38, 120, 8}, "NOME / RAZÃO SOCIAL", "{DEST_NOME}");
    cabecalho.Cell({120, 38, 45, 8}, "CNPJ / CPF", "{DEST_DOCUMENTO}");
    cabecalho.Cell({165, 38, largura - 165, 8}, "DATA DA EMISSÃO", "{DATA_EMISSAO:dd/mm/yyyy}");
    cabecalho.Cell({0, 46, 100, 8}, "ENDEREÇO", "{DEST_LOGRADOURO}, {DEST_NUMERO} - {DEST_BAIRRO}");
    cabecalho.Cell({100, 46, 45, 8}, "MUNICÍPIO", "{DEST_CIDADE}");
    cabecalho.Cell({145, 46, 10, 8}, "UF", "{DEST_UF}");
    cabecalho.Cell({155, 46, 20, 8}, "IE", "{DEST_IE}");
    cabecalho.Cell({175, 46, largura - 175, 8}, "HORA DA SAÍDA", "{HORA_SAIDA}");
    cabecalho.Label({0, 55, 60, 0}, "FATURA").Bold();
    cabecalho.Text({60, 55, 80, 0}, "{DESCRICAO_FATURAMENTO}");

    ReportSection& fatura = report->SubReport(conferencia.fatura);
    // The report outlives the description it was made from: its events keep the queries themselves.
    fatura.OnStart = [notas = &conferencia.notas, consulta = &conferencia.fatura] {
        consulta->Reopen({{"ID_NOTA_FISCAL", (*notas)["ID_NOTA_FISCAL"].Value()}});
    };
    ReportBand& parcela = fatura.Detail(4);
    parcela.Text({0, 0, 120, 0},
                 "Parcela {NUMERO_PARCELA}   Vencimento {DATA_VENCIMENTO:dd/mm/yyyy}   Valor {VALOR:#,0.00}");

    ReportSection& itens = report->SubReport(conferencia.itens);
    itens.OnStart = [notas = &conferencia.notas, consulta = &conferencia.itens] {
        consulta->Reopen({{"ID_NOTA_FISCAL", (*notas)["ID_NOTA_FISCAL"].Value()}});
    };
    ReportBand& totais = itens.Title(30);
    totais.Label({0, 1, largura, 0}, "CÁLCULO DO IMPOSTO").Bold();
    const double coluna = largura / 5;
    totais.Cell({0, 5, coluna, 8}, "BASE DE CÁLCULO DO ICMS", "{BASE_ICMS:#,0.00}").Right();
    totais.Cell({coluna, 5, coluna, 8}, "VALOR DO ICMS", "{VALOR_ICMS:#,0.00}").Right();
    totais.Cell({2 * coluna, 5, coluna, 8}, "BASE DE CÁLC. ICMS ST", "{BASE_ICMS_SUBSTITUICAO:#,0.00}").Right();
    totais.Cell({3 * coluna, 5, coluna, 8}, "VALOR DO ICMS ST", "{VALOR_ICMS_ST:#,0.00}").Right();
    totais.Cell({4 * coluna, 5, coluna, 8}, "VALOR TOTAL DOS PRODUTOS", "{TOTAL_PRODUTOS:#,0.00}").Right();
    totais.Cell({0, 13, coluna, 8}, "VALOR DO FRETE", "{FRETE:#,0.00}").Right();
    totais.Cell({coluna, 13, coluna, 8}, "OUTRAS DESPESAS", "{DESPESAS_ACESSORIAS:#,0.00}").Right();
    totais.Cell({2 * coluna, 13, coluna, 8}, "VALOR TOTAL DO IPI", "{VALOR_IPI:#,0.00}").Right();
    totais.Cell({3 * coluna, 13, 2 * coluna, 8}, "VALOR TOTAL DA NOTA", "{VALOR_TOTAL:#,0.00}").Right();
    totais.Cell({0, 21, 80, 8}, "TRANSPORTADOR", "{TRANSP_NOME}");
    totais.Cell({80, 21, 30, 8}, "FRETE POR CONTA", "{MODALIDADE_FRETE}");
    totais.Cell({110, 21, 25, 8}, "PLACA", "{PLACA_VEICULO}");
    totais.Cell({135, 21, 30, 8}, "PESO BRUTO", "{PESO_BRUTO:#,0.000}").Right();
    totais.Cell({165, 21, largura - 165, 8}, "PESO LÍQUIDO", "{PESO_LIQUIDO:#,0.000}").Right();

    struct Coluna {
        const char* titulo;
        double largura;
        const char* valor;
        bool direita;
    };
    const Coluna colunas[] = {
        {"CÓDIGO", 18, "{CODIGO_PRODUTO}", false},
        {"DESCRIÇÃO", 62, "{DESCRICAO}", false},
        {"NCM", 16, "{NCM}", false},
        {"CST", 8, "{CST}", false},
        {"UN", 8, "{UNIDADE}", false},
        {"QUANT.", 17, "{QUANTIDADE:#,0.####}", true},
        {"V. UNIT.", 17, "{VALOR_UNITARIO:#,0.0000}", true},
        {"V. TOTAL", 17, "{TOTAL_ITEM:#,0.00}", true},
        {"V. ICMS", 15, "{VALOR_ICMS:#,0.00}", true},
        {"% ICMS", 0, "{ALIQUOTA_ICMS:#,0.00}", true},
    };
    ReportBand& titulo = itens.ColumnHeader(5);
    ReportBand& item = itens.Detail(4);
    double x = 0;
    for (const Coluna& c : colunas) {
        const double w = c.largura > 0 ? c.largura : largura - x;
        titulo.Label({x, 0, w, 5}, QString::fromUtf8(c.titulo)).Bold().Border().Center().Middle();
        ReportItem& valor = item.Text({x + 0.5, 0.5, w - 1, 0}, QString::fromUtf8(c.valor));
        if (c.direita)
            valor.Right();
        x += w;
    }
    ReportBand& observacoes = itens.Summary(20);
    observacoes.Cell({0, 2, largura, 18}, "INFORMAÇÕES COMPLEMENTARES", "{?OBSERVACOES}").Wrap();
    return report;
}
