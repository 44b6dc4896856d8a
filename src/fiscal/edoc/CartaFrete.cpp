/*
 * Builds two printed reports, the freight letter and the fuel order, and sets up the dialog that
 * asks whether to reprint letters. A report's layout is placed once as fixed positions with
 * "{FIELD}" texts, and the dataset fills it record by record at print time. What depends on the
 * current letter (the notices, the contract's titles and whether the issuer shows) is settled in
 * the detail band's OnBeforePrint, which writes a state shared with the labels' callbacks. The
 * datasets are used by reference, so they must stay alive until printing is over.
 */
#include "fiscal/edoc/CartaFrete.h"

#include "platform/ui/Layout.h"

namespace {

// Height of one of the letter's three stacked parts. They start at 0, 94 and 188, and the detail
// band is 282 high. Each part's content is placed relative to its start, so a changed height moves
// parts 2 and 3 and the cut lines along with it.
constexpr double AlturaParte = 94;

const QString Atencao = "A T E N Ç Ã O";

/// What a part shows of the issuer, which some carriers ask to have taken off.
struct Cabecalho {
    // Pointers to items that belong to the band. They are kept for the print event, so the items
    // must not be removed from the report while it can still print.
    std::vector<ReportItem*> itens;
    ReportItem* titulo = nullptr; ///< the part's own title
};

// Draws the issuer's block at the top of a part and returns the items that may be hidden later.
// The letter's number and issue date are left out of the list on purpose of the result: they print
// even when the issuer is taken off. `titulo` stays null, for the caller to set where the part has
// a title that follows the header.
Cabecalho Emitente(ReportBand& banda, double y, const PrintImage& logo, double largura)
{
    Cabecalho c;
    c.itens.push_back(&banda.Image({0, y, 28, 14}, logo));
    c.itens.push_back(&banda.Text({30, y, 95, 0}, "{EMITENTE_NOME}").Bold().Size(9));
    c.itens.push_back(&banda.Text({30, y + 4.5, 95, 0}, "CNPJ: {EMITENTE_CNPJ}   I.E.: {EMITENTE_IE}"));
    c.itens.push_back(&banda.Text({30, y + 8.5, 95, 0}, "{EMITENTE_ENDERECO}"));
    c.itens.push_back(&banda.Text({30, y + 12.5, 95, 0}, "CEP: {EMITENTE_CEP_CIDADE} - {EMITENTE_UF}"));
    banda.Text({largura - 62, y + 6, 62, 0}, "Nº {NUMERO_CARTA_FRETE}").Bold().Right();
    banda.Text({largura - 62, y + 10.5, 62, 0}, "Emissão: {DATA_EMISSAO:dd/mm/yyyy}").Right();
    return c;
}

/// Three lines of notice in a box at the right of the part.
void Aviso(ReportBand& banda, double y, double largura, const std::function<QStringList()>& linhas)
{
    // The lines are asked for when the label prints, not here, because the texts are chosen letter
    // by letter. `value(i)` gives an empty string past the end, so a notice of two lines leaves
    // the third row blank.
    banda.Frame({largura - 78, y, 78, 14});
    for (int i = 0; i < 3; ++i)
        banda.Label({largura - 77, y + 1 + i * 4.2, 76, 0}, [linhas, i] { return linhas().value(i); })
            .Bold()
            .Center()
            .Size(7);
}

// `semValor` must refer to a bool that outlives the report's printing: the event keeps the
// reference, not a copy. A temporary or a local of the caller would dangle once the layout is
// built.
void SemValor(ReportBand& banda, double y, double largura, const bool& semValor)
{
    ReportItem& marca = banda.Label({0, y + 30, largura, 30}, "Sem Valor");
    marca.Size(60).Bold().Color(Ink::Silver).Center().Middle();
    marca.OnPrint = [&marca, &semValor] { marca.Visible = semValor; };
}

void Corte(ReportBand& banda, double y, double largura)
{
    banda.Line(0, y, largura, y, {.Pattern = Dash::Dashed, .Color = Ink::Gray});
}

void Transporte(ReportBand& banda, double y)
{
    banda.Text({0, y, 120, 0}, "CT-e: {SERIE}/{NUMERO_DOCUMENTO}   Chave: {CHAVE_ACESSO}");
    banda.Text({0, y + 4, 120, 0}, "Tomador: {TOMADOR_NOME} - CNPJ: {TOMADOR_CNPJ}");
}

void Veiculos(ReportBand& banda, double x, double y)
{
    banda.Label({x, y, 80, 0}, "VEÍCULOS").Bold();
    const char* const sufixos[] = {"", "2", "3", "4"};
    // Row i reads the fields of one vehicle by suffix: i = 1 gives {PLACA2}, {CIDADE_PLACA2} and
    // so on, placed at y + 8. Each row depends on its own vehicle code and has a fixed place, so a
    // missing vehicle leaves a gap and the later ones do not move up.
    for (int i = 0; i < 4; ++i) {
        const QString s = sufixos[i];
        banda
            .Text({x, y + 4 + i * 4, 90, 0},
                  "{PLACA" + s + "} {CIDADE_PLACA" + s + "} - {UF_PLACA" + s + "}  {MARCA" + s + "}")
            .If("{CODIGO_VEICULO" + s + "}");
    }
}

} // namespace

// Chooses the wording by whether the letter has a CIOT registration; one made of blanks counts as
// none. With a registration the three parts carry the same notice and the third is titled as a
// transport contract. Without it each part has its own notice, and the line under the title is
// empty.
TextosCartaFrete textosCartaFrete(const QString& registroCiot)
{
    if (!registroCiot.trimmed().isEmpty()) {
        const QStringList linhas{Atencao, "NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS",
                                 "REGISTRO NO CIOT: " + registroCiot};
        return {linhas, linhas, linhas, "CONTRATO DE TRANSPORTES", "RODOVIÁRIO DE BENS"};
    }
    return {{Atencao, "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,", "PLACA E DADOS DO MOTORISTA"},
            {Atencao, "NÃO VALE PARA RECEBIMENTO DE FRETE"},
            {Atencao, "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS", "EM ATÉ 10 DIAS DA EMISSÃO"},
            "CARTA FRETE",
            {}};
}

// Lays out one letter per page in a single detail band. The order matters at the end: the print
// event is set after the items exist, since it captures pointers and references to them.
std::unique_ptr<Report> relatorioCartaFrete(const CartaFreteImpressao& impressao)
{
    auto report = std::make_unique<Report>("Carta Frete", impressao.cartas);
    report->Margins = {10, 6, 10, 6};
    const double w = report->Width();
    ReportBand& carta = report->Detail(3 * AlturaParte);
    carta.NewPageAfter = true;

    // The report outlives the call: its events keep what they need themselves.
    struct Estado {
        TextosCartaFrete textos;
        bool semValor = false;
    };
    // Shared by the notice and title callbacks and by OnBeforePrint, which fills `textos` for the
    // current letter before its labels are printed. `semValor` is copied once and holds for the
    // whole report.
    auto estado = std::make_shared<Estado>();
    estado->semValor = impressao.semValor;

    // Part 1: the freight advance.
    Cabecalho parte1 = Emitente(carta, 0, impressao.logo, w);
    parte1.titulo = &carta.Label({w - 62, 0, 62, 0}, "ADIANTAMENTO DE FRETE").Bold().Size(10).Right();
    Aviso(carta, 17, w, [estado] { return estado->textos.parte1; });
    Transporte(carta, 18);
    carta.Text({0, 27, 120, 0}, "Contratado: {SUBCONTRATADO_NOME} - {SUBCONTRATADO_CPF_CNPJ}");
    carta.Text({0, 31, 120, 0}, "Motorista: {MOTORISTA_NOME} - CPF: {MOTORISTA_CPF}");
    carta.Text({0, 35, 120, 0}, "Placa: {PLACA} {UF_PLACA}   Notas Fiscais: {NOTAS_FISCAIS}");
    carta.Cell({0, 42, 60, 10}, "VALOR DO ADIANTAMENTO", "{SUBCONTRATADO_ADIANTAMENTO:#,0.00}").Bold().Right();
    carta.Cell({62, 42, 60, 10}, "SALDO A RECEBER", "{SALDO_RECEBER:#,0.00}").Right();
    carta.Text({0, 58, 120, 0}, "Emitido por: {FUNCINARIO}");
    carta.Line(w - 80, 70, w, 70);
    carta.Label({w - 80, 71, 80, 0}, "Assinatura do Contratado").Center().Size(7);
    // The reference passed here points into the shared state, which the callbacks of the same band
    // keep alive.
    SemValor(carta, 0, w, estado->semValor);
    Corte(carta, AlturaParte - 2, w);

    // Part 2: the driver's copy.
    const double y2 = AlturaParte;
    Cabecalho parte2 = Emitente(carta, y2, impressao.logo, w);
    parte2.titulo = &carta.Label({w - 62, y2, 62, 0}, "MOTORISTA").Bold().Size(10).Right();
    Aviso(carta, y2 + 17, w, [estado] { return estado->textos.parte2; });
    Transporte(carta, y2 + 18);
    carta.Label({0, y2 + 27, 80, 0}, "MOTORISTA").Bold();
    carta.Text({0, y2 + 31, 110, 0}, "{MOTORISTA_NOME}   CPF: {MOTORISTA_CPF}   RG: {MOTORISTA_RG}");
    carta.Text({0, y2 + 35, 110, 0},
               "CNH: {MOTORISTA_CNH}   Validade: {MOTORISTA_VALIDADE_CNH:dd/mm/yyyy}   PIS: {MOTORISTA_PIS}");
    carta.Text({0, y2 + 39, 110, 0}, "Fone: {MOTORISTA_FONE}   {MOTORISTA_CIDADE} - {MOTORISTA_UF}");
    Veiculos(carta, 112, y2 + 33);
    carta.Label({0, y2 + 46, 80, 0}, "CARGA").Bold();
    carta.Text({0, y2 + 50, w, 0}, "Expedidor: {EXPEDIDOR}");
    carta.Text({0, y2 + 54, w, 0}, "Recebedor: {RECEBEDOR}");
    carta.Text({0, y2 + 58, w, 0},
               "Produto: {PRODUTO_PREDOMINANTE}   Valor da carga: {VALOR_TOTAL_CARGA:#,0.00}   Quantidade: "
               "{QUANTIDADE_CARGA}");
    carta.Text({0, y2 + 62, w, 0}, "Notas Fiscais: {NOTAS_FISCAIS}   Valor do serviço: {VALOR_SERVICO:#,0.00}");
    carta.Label({0, y2 + 67, 80, 0}, "TOMADOR").Bold();
    carta.Text({0, y2 + 71, w, 0}, "{TOMADOR_NOME} ({TOMADOR_FANTASIA})   CNPJ: {TOMADOR_CNPJ}   I.E.: {TOMADOR_IE}");
    carta.Text({0, y2 + 75, w, 0}, "{TOMADOR_ENDERECO} - CEP: {TOMADOR_CEP} - {TOMADOR_CIDADE} - {TOMADOR_UF}");
    SemValor(carta, y2, w, estado->semValor);
    Corte(carta, 2 * AlturaParte - 2, w);

    // Part 3: the contract and its settlement.
    const double y3 = 2 * AlturaParte;
    Cabecalho parte3 = Emitente(carta, y3, impressao.logo, w);
    // Kept apart from `parte3.titulo`, which stays null, because this title has its own text
    // source and its own rule of visibility. Code that goes through the three headers must
    // therefore not dereference `titulo` unchecked.
    ReportItem& titulo = carta.Label({w - 62, y3, 62, 0}, [estado] { return estado->textos.titulo; });
    titulo.Bold().Size(10).Right();
    ReportItem& rodoviario = carta.Label({w - 62, y3 + 16, 62, 0}, [estado] { return estado->textos.rodoviario; });
    rodoviario.Bold().Right().Size(7);
    // Lower than in the other parts, where the notice starts 17 below the top: the line under the
    // contract's title takes the place at 16.
    Aviso(carta, y3 + 21, w, [estado] { return estado->textos.parte3; });
    Transporte(carta, y3 + 18);
    carta.Text({0, y3 + 27, 110, 0}, "Contratado: {SUBCONTRATADO_NOME}   CPF/CNPJ: {SUBCONTRATADO_CPF_CNPJ}");
    carta.Text({0, y3 + 31, 110, 0}, "{SUBCONTRATADO_ENDERECO} - {SUBCONTRATADO_CIDADE} - {SUBCONTRATADO_UF}");
    carta.Text({0, y3 + 35, 110, 0}, "RG/I.E.: {SUBCONTRATADO_RG_IE}   Fone: {SUBCONTRATADO_FONE}");
    struct Valor {
        const char* titulo;
        const char* campo;
    };
    const Valor valores[] = {
        {"Total da Subcontratação", "TOTAL_SUBCONTRATACAO"},
        {"Valor Combinado", "VALOR_COMBINADO"},
        {"(-) INSS", "VALOR_INSS"},
        {"(-) SEST/SENAT", "VALOR_SISTSENAT"},
        {"(-) Adiantamento", "SUBCONTRATADO_ADIANTAMENTO"},
        {"(-) Pedágio", "VALOR_PEDAGIO"},
        {"(-) IRRF", "VALOR_IRRF"},
        {"(-) Seguro", "VALOR_SEGURO"},
        {"Outros Descontos", "OUTROS_DESCONTOS"},
    };
    // Fills a grid of three columns, row by row; the integer division gives the row. For i = 4, x
    // is 62 and y is y3 + 51, the middle cell, which shows "(-) Adiantamento". The last row ends
    // at y3 + 68, just above the balance. A tenth value would need the loop's bound raised and
    // would run into that balance.
    for (int i = 0; i < 9; ++i) {
        const double x = (i % 3) * 62;
        const double y = y3 + 42 + (i / 3) * 9;
        carta.Cell({x, y, 60, 8}, QString::fromUtf8(valores[i].titulo), QString("{%1:#,0.00}").arg(valores[i].campo))
            .Right();
    }
    // The balance is read from the dataset like the values above it; nothing is summed here, so
    // the printed deductions and the balance agree only as far as the data does.
    carta.Cell({0, y3 + 70, 60, 9}, "SALDO A RECEBER", "{SALDO_RECEBER:#,0.00}").Bold().Right();
    carta.Text({62, y3 + 70, 60, 0}, "Quantidade entregue: {QUANTIDADE_ENTREGUE:#,0.000}").If("{QUANTIDADE_ENTREGUE}");
    carta.Text({124, y3 + 70, w - 124, 0}, "Tolerância: {PERCENTUAL_TOLERANCIA:#,0.00}% {TIPO_TOLERANCIA}")
        .If("{PERCENTUAL_TOLERANCIA}");
    carta.Line(w - 80, y3 + 86, w, y3 + 86);
    carta.Label({w - 80, y3 + 87, 80, 0}, "Assinatura do Contratado").Center().Size(7);
    SemValor(carta, y3, w, estado->semValor);

    // The event keeps the dataset's address and a copy of the header rule, not a reference to
    // `impressao`, which may be gone by the time the report prints.
    TDataSet* cartas = &impressao.cartas;
    const auto retira = impressao.retiraCabecalho;
    std::vector<Cabecalho> cabecalhos{parte1, parte2, parte3};
    // Every visibility is assigned for each letter, shown or hidden, so that one letter's choice
    // does not carry over to the next.
    carta.OnBeforePrint = [estado, cartas, retira, cabecalhos, parte1, parte2, &titulo, &rodoviario] {
        const QString ciot = (*cartas)["REGISTRO_CIOT"].AsString();
        estado->textos = textosCartaFrete(ciot);
        // Each letter's own issuer decides, not the CT-e on which the selection happens to stand.
        const bool semCabecalho = retira && retira((*cartas)["EMITENTE_ID_ENTIDADE"].Value());
        // Without the header, what identifies the issuer shows only on a contract registered in the CIOT.
        const bool mostra = !semCabecalho || !ciot.trimmed().isEmpty();
        for (const Cabecalho& c : cabecalhos)
            for (ReportItem* item : c.itens)
                item->Visible = mostra;
        parte1.titulo->Visible = mostra;
        parte2.titulo->Visible = mostra;
        rodoviario.Visible = mostra;
        // Follows the issuer's rule alone, whatever the CIOT. For an issuer whose header is taken
        // off, a letter with a registration still shows the header items but not this title.
        titulo.Visible = !semCabecalho;
    };
    return report;
}

std::unique_ptr<Report> relatorioAbastecimentoViagem(TDataSet& ordens, const PrintImage& logo)
{
    auto report = std::make_unique<Report>("Ordem de Abastecimento", ordens);
    report->Paper = {210, 148.5};
    report->Margins = {10, 5, 10, 5};
    const double w = report->Width();
    // Two orders fit on a page: 2 × 68.5 is 137, within the 138.5 that the 148.5 high paper leaves
    // between its margins of 5. A taller band would push the second order to another page.
    ReportBand& ordem = report->Detail(68.5);
    ordem.Image({0, 0, 28, 14}, logo);
    ordem.Text({30, 0, 110, 0}, "{EMITENTE_NOME}").Bold().Size(9);
    ordem.Text({30, 4.5, 110, 0}, "{EMITENTE_DOCUMENTOS}");
    ordem.Text({30, 8.5, 110, 0}, "{EMITENTE_ENDERECO}");
    ordem.Text({30, 12.5, 110, 0}, "{EMITENTE_FONE}");
    ordem.Label({w - 50, 0, 50, 0}, "ORDEM DE ABASTECIMENTO").Bold().Right();
    ordem.Text({w - 50, 5, 50, 0}, "Nº {CODIGO_ORDEM_ABASTECIMENTO}").Bold().Size(11).Right();
    ordem.Cell({0, 18, 120, 9}, "POSTO", "{POSTO} - {POSTO_CIDADE}");
    ordem.Cell({122, 18, w - 122, 9}, "PLACA", "{PLACA}");
    ordem.Cell({0, 28, 120, 9}, "MOTORISTA", "{MOTORISTA}   {MOTORISTA_CPF}");
    ordem.Cell({122, 28, w - 122, 9}, "DATA", "{DATA_IMPRESSAO:dd/mm/yyyy}");
    ordem.Cell({0, 38, 120, 9}, "QUANTIDADE", "{QUANTIDADE}").Bold();
    ordem.Cell({122, 38, w - 122, 9}, "COMBUSTÍVEL", "{COMBUSTIVEL}");
    ordem.Line(0, 58, 80, 58);
    ordem.Text({0, 59, 80, 0}, "Gestor: {GESTOR}").Center().Size(7);
    ordem.Line(w - 80, 58, w, 58);
    ordem.Label({w - 80, 59, 80, 0}, "Assinatura do Motorista").Center().Size(7);
    // The first order of a page is parted from the second.
    ordem.Line(0, 67, w, 67, {.Pattern = Dash::Dashed, .Color = Ink::Gray}).If("{PAG_PAR_IMPAR} = 1");
    return report;
}

// `numeros` goes into the question as given, so the caller joins several letters' numbers
// beforehand. The filter's own buttons are renamed to answer that question with yes or no.
TF_ReimpressaoCartaFrete::TF_ReimpressaoCartaFrete(const QString& numeros)
    : TFilter("Reimpressão de Carta frete"),
      lblMensagem(this, "Carta Frete  Nº [" + numeros + "] já impressa.\rDeseja reimprimir?")
{
    B_OK.SetCaption("&Sim");
    B_Cancela.SetCaption("&Não");
    // Starts ticked, so a user who just confirms leaves the draft option on.
    chkRascunho.SetChecked(true);
    SetBody(Column{lblMensagem, chkRascunho});
}
