#include "fiscal/edoc/DacteConferencia.h"

std::unique_ptr<Report> relatorioDacteConferencia(const ConferenciaCTe& c)
{
    auto report = std::make_unique<Report>("DACTE Conferência", c.ctes);
    report->Margins = {8, 8, 8, 8};
    const double w = report->Width();

    report->Group("ID_CTE").NewPage = true;
    // Every page, also one that a CT-e's documents or vehicles run onto, opens with the issuer, the CT-e's number and
    // the page label, and counts itself for that label.
    ReportBand& pagina = report->PageHeader(18);
    ReportItem& logo = pagina.Image({0, 0, 30, 16}, c.logo);
    logo.Visible = !c.logo.IsEmpty();
    pagina.Text({32, 0, 100, 0}, "{EMITENTE}").Bold().Size(10);
    pagina.Text({32, 5, 100, 0}, "CNPJ: {EMITENTE_CNPJ}   I.E.: {EMITENTE_IE}");
    pagina.Text({32, 9, 100, 0}, "{EMITENTE_ENDERECO}");
    pagina.Label({w - 60, 0, 60, 0}, "DACTE - CONFERÊNCIA").Bold().Right();
    pagina.Label({w - 60, 5, 60, 0}, "Documento sem valor fiscal").Size(7).Right();
    pagina.Label({w - 60, 10, 60, 0}, [&contador = c.contador] { return "1/" + QString::number(contador); }).Right();
    int* contador = &c.contador;
    pagina.OnBeforePrint = [contador] { ++*contador; };

    ReportBand& cabecalho = report->Detail(44);
    cabecalho.Cell({0, 0, 40, 9}, "MODELO / SÉRIE / NÚMERO", "{MODELO} / {SERIE} / {NUMERO_DOCUMENTO}");
    cabecalho.Cell({42, 0, 30, 9}, "EMISSÃO", "{DATA_EMISSAO:dd/mm/yyyy}");
    cabecalho.Cell({74, 0, 20, 9}, "CFOP", "{CFOP}");
    cabecalho.Cell({96, 0, w - 96, 9}, "SITUAÇÃO", "{DESCRICAO_SITUACAO}");
    cabecalho.Cell({0, 10, w / 2 - 1, 9}, "REMETENTE", "{REMETENTE} - {REMETENTE_CNPJ} - {REMETENTE_CIDADE}");
    cabecalho.Cell({w / 2 + 1, 10, w / 2 - 1, 9}, "DESTINATÁRIO",
                   "{DESTINATARIO} - {DESTINATARIO_CNPJ} - {DESTINATARIO_CIDADE}");
    cabecalho.Cell({0, 20, 100, 9}, "PRODUTO PREDOMINANTE", "{PRODUTO_PREDOMINANTE}");
    cabecalho.Cell({102, 20, w - 102, 9}, "VALOR TOTAL DA CARGA", "{VALOR_TOTAL_CARGA:#,0.00}").Right();
    const struct {
        const char* titulo;
        const char* campo;
    } valores[] = {
        {"BASE DE CÁLCULO", "ICMS_BASE_CALCULO"},
        {"ALÍQ. ICMS", "ICMS_ALIQUOTA"},
        {"RED. BC", "ICMS_ALIQUOTA_REDUCAO"},
        {"VALOR ICMS", "ICMS_VALOR"},
        {"VALOR A RECEBER", "VALOR_PRESTACAO_SERV_RECEBER"},
        {"VALOR DA PRESTAÇÃO", "VALOR_PREST_SERVICO_TOTAL"},
    };
    const double largura = w / 6;
    for (int i = 0; i < 6; ++i)
        cabecalho
            .Cell({i * largura, 30, largura - 1, 9}, QString::fromUtf8(valores[i].titulo),
                  QString("{%1:#,0.00}").arg(valores[i].campo))
            .Right();
    cabecalho.Label({0, 40, w, 0}, "DOCUMENTOS ORIGINÁRIOS").Bold();
    // The CT-e's details are reopened once for it, not by a page that opens in the middle of them.
    TQuery* ctes = &c.ctes;
    TQuery* documentos = &c.documentos;
    TQuery* servicos = &c.servicos;

    ReportSection& docs = report->SubReport(c.documentos);
    docs.OnStart = [ctes, documentos] { documentos->Reopen({{"ID_CTE", (*ctes)["ID_CTE"].Value()}}); };
    ReportBand& doc = docs.Detail(4.5);
    // A document with a key shows only its key line; a paper note its series and number and its issuer.
    ReportItem& chave = doc.Text({0, 0.5, w, 0}, "{DESC_DOC_NFE}");
    ReportItem& nota = doc.Text({0, 0.5, 60, 0}, "{TP_DOC} {DESC_NF}");
    ReportItem& emitente = doc.Text({62, 0.5, 80, 0}, "CNPJ {RETIRADA_CNPJ}");
    doc.OnBeforePrint = [documentos, &chave, &nota, &emitente] {
        const bool semChave = (*documentos)["NFE_CHAVE_ACESSO"].IsNull();
        chave.Visible = !semChave;
        nota.Visible = semChave;
        emitente.Visible = semChave;
    };

    ReportSection& servs = report->SubReport(c.servicos);
    servs.OnStart = [ctes, servicos] { servicos->Reopen({{"ID_CTE", (*ctes)["ID_CTE"].Value()}}); };
    servs.ColumnHeader(5).Label({0, 1, w, 0}, "COMPONENTES DO VALOR DA PRESTAÇÃO").Bold();
    ReportBand& servico = servs.Detail(4.5);
    servico.Text({0, 0.5, 100, 0}, "{NOME}");
    servico.Text({w - 40, 0.5, 40, 0}, "{VALOR:#,0.00}").Right();

    ReportBand& dados = report->Detail(40);
    dados.Cell({0, 1, w / 3 - 1, 9}, "TIPO DO CT-E", "{DESCRICAO_TIPO_CTE}");
    dados.Cell({w / 3, 1, w / 3 - 1, 9}, "TIPO DO SERVIÇO", "{DESCRICAO_TIPO_SERVICO}");
    dados.Cell({2 * w / 3, 1, w / 3, 9}, "FORMA DE PAGAMENTO", "{DESCRICAO_PAGAMENTO}");
    dados.Cell({0, 11, 100, 9}, "TOMADOR DO SERVIÇO", "{TOMADOR_NOME} - {TOMADOR_CNPJ}");
    dados.Cell({102, 11, 40, 9}, "INSCRIÇÃO ESTADUAL", "{TOMADOR_IE}");
    dados.Cell({144, 11, w - 144, 9}, "FONE", "{TOMADOR_FONE}");
    dados.Cell({0, 21, w, 9}, "ENDEREÇO DO TOMADOR", "{TOMADOR_ENDERECO}");
    dados.Cell({0, 31, 60, 9}, "SEGURADORA", "{SEGURADORA}");
    dados.Cell({62, 31, 30, 9}, "APÓLICE", "{NUMERO_APOLICE}");
    dados.Cell({94, 31, 30, 9}, "AVERBAÇÃO", "{NUMERO_AVERBACAO}");
    dados.Cell({126, 31, w - 126, 9}, "CARGA", "{CARGA_TIPO_MEDIDA} {CARGA_QUANTIDADE:#,0.0000}");
    ReportBand& rodoviario = report->Detail(11);
    rodoviario.Cell({0, 1, 120, 9}, "MOTORISTA", "{MOTORISTA}");
    rodoviario.Cell({122, 1, w - 122, 9}, "VALE PEDÁGIO", "{VALE_PEDAGIO}");

    ReportSection& veics = report->SubReport(c.veiculos);
    veics.OnStart = [ctes, veiculos = &c.veiculos] { veiculos->Reopen({{"ID_CTE", (*ctes)["ID_CTE"].Value()}}); };
    veics.ColumnHeader(5).Label({0, 1, w, 0}, "VEÍCULOS").Bold();
    ReportBand& veiculo = veics.Detail(4.5);
    veiculo.Text({0, 0.5, 25, 0}, "{TIPO_VEICULO}");
    veiculo.Text({26, 0.5, 25, 0}, "{PLACA} {UF}");
    veiculo.Text({52, 0.5, 30, 0}, "RENAVAM {RENAVAM}");
    veiculo.Text({84, 0.5, 35, 0}, "{TIPO_RODADO}");
    veiculo.Text({120, 0.5, 30, 0}, "TARA {TARA:#,0}");
    veiculo.Text({w - 40, 0.5, 40, 0}, "CAPACIDADE {CAPACIDADE_KG:#,0} KG").Right();

    ReportBand& obs = report->Detail(14);
    obs.Cell({0, 2, w, 11}, "OBSERVAÇÕES", "{OBSERVACOES_GERAIS}").Wrap();
    return report;
}
