// The two prints of an import: the report of what the authority answered today for the company's imported keys, and
// the DANFE of the document being imported, as the e-document server renders it.
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "frame/U_TALVO.h"
#include "platform/core/Files.h"
#include "platform/print/Report.h"
#include "purchasing/notas/importacao/ServidorXml.h"

#include "purchasing/notas/importacao/Impressao.sql.h"

using sql = Impressao_sql;

namespace {

class TDivergencias : public Report {
public:
    explicit TDivergencias(TQuery& divergencias) : Report("Divergências da Importação do XML", divergencias)
    {
        const double w = Width();
        ReportBand& cabecalho = PageHeader(32.0);
        logo = &cabecalho.Image({1.1, 1.6, 42.9, 14.8});
        logo->PictureFit = ImageFit::Stretch;
        // Set at the layout's tops, each text would print across the line drawn under it (a 10-point text is 4.2 mm
        // high, the title's line is 2.1 mm below its top): the texts end above their lines instead, and "Empresa:"
        // is given the width that its bold letters need.
        cabecalho.Label({63.3, 9.6, 133.3, 0}, "RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA")
            .Size(10)
            .Bold()
            .Right();
        cabecalho.Line(0, 14.3, w, 14.3);
        cabecalho.Label({0.8, 17.6, 16.7, 0}, "Empresa:").Size(10).Bold();
        cabecalho.Field({17.5, 17.6, 176.2, 0}, "RAZAO_SOCIAL").Size(10).Bold();
        cabecalho.Line(0, 22.5, w, 22.5);
        const std::tuple<double, double, const char*> titulos[] = {{0.0, 23.5, "Data Importação"},
                                                                   {26.2, 11.6, "Usuário"},
                                                                   {49.5, 24.6, "Cód. Divergencia"},
                                                                   {75.7, 32.8, "Descrição Divergencia"},
                                                                   {149.2, 15.9, "Chave NFe"}};
        for (auto [x, largura, titulo] : titulos)
            cabecalho.Label({x, 28.0 - 3.5, largura, 0}, titulo).Size(8).Bold();
        cabecalho.Line(0, 29.4, w, 29.4);

        ReportBand& linha = Detail(4.2);
        const std::tuple<double, double, const char*> campos[] = {{1.1, 23.0, "DATA_IMPORTACAO"},
                                                                  {26.2, 22.2, "USUARIO_IMPORTACAO"},
                                                                  {50.0, 24.1, "CODIGO_RETORNO_SEFAZ"},
                                                                  {75.7, 71.7, "DESCRICAO_SEFAZ"},
                                                                  {149.2, 47.1, "CHAVE_NFE"}};
        for (auto [x, largura, campo] : campos)
            linha.Field({x, 0.5, largura, 0}, campo).Size(8).Bold().Squeeze();

        ReportBand& rodape = PageFooter(5.3);
        rodape.Label({0.3, 1.1, 49.2, 0}, "Talvo - Sistema de Gestão").Size(10).Right();
        rodape.Label({52.9, 1.1, 13.2, 0}, "Usuário:").Size(10);
        usuario = &rodape.Label({66.9, 1.1, 60, 0}).Size(10);
        rodape.Label({133.4, 0.8, 14.6, 0}, "Emissão:").Size(10).Right();
        rodape.Text({149.0, 0.8, 32.0, 0}, "{now():dd/mm/yyyy hh:nn}").Size(10).Right();
        rodape.Text({182.6, 0.8, 13.8, 0}, "{page}/{pages}").Size(10).Right();

        OnBeforePrint = [this] { ppRDivergenciaBeforePrint(); };
    }

private:
    /// The logo is looked for once; a company without one prints the space empty.
    void ppRDivergenciaBeforePrint()
    {
        if (logo->Visible && !logoCarregado) {
            logoCarregado = true;
            try {
                logo->Picture = LogotipoEmpresa();
            } catch (const EDatabaseError&) {
                logo->Picture = {};
            }
        }
        usuario->Caption = UsuarioBanco();
    }

    ReportItem* logo = nullptr;
    ReportItem* usuario = nullptr;
    bool logoCarregado = false;
};

} // namespace

void TF_ImportacaoXml::B_NovoClick()
{
    Q_Divergencia.Close();
    Q_Divergencia.SetParams({{"CODIGO_EMPRESA", CodigoEmpresa}, {"DATA_IMPORTACAO", Variant(Today())}});
    Q_Divergencia.Open();
    TDivergencias(Q_Divergencia).Preview();
}

void TF_ImportacaoXml::btnPreviewClick()
{
    // The key names the request and the file: nothing else may go into either.
    if (!ChaveNFeValida(nChaveAcesso))
        Refuse("Chave de acesso inválida para o DANFE: " + nChaveAcesso, Msg::Error);
    const QString arquivo = TempFolder() + nChaveAcesso + ".pdf";
    try {
        const ServidorXmlImportacao servidor(CodigoEmpresa);
        const QString endereco =
            servidor.Get("/DivavadUDUDar/nfe/imprime?ChaveNota=" + nChaveAcesso + "&Url=1").trimmed();
        if (!endereco.startsWith("http", Qt::CaseInsensitive))
            Raise(MensagemDoServidor(endereco, servidor.delimitador));
        DeleteFile(arquivo);
        servidor.http.Download(endereco, arquivo);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        DeleteFile(arquivo);
        Refuse("Não foi possível obter o DANFE da chave " + nChaveAcesso + ":\n" + e.Message(), Msg::Error, "DANFE");
    }
    AbreArquivo(arquivo);
}
