// A certificate or guide printed as the library prints it: the sample company's printed invoice 946 (thirteen edible
// products to one customer) or 947 (two that are not food) on the parameters form, the layout reached by its export
// name from the configuration, and the pages of the preview.
#pragma once

#include "prints/certificados/Certificados.h"

#include "frame/Library.h"
#include "testing/PrintCapture.h"
#include "testing/Screen.h"

#include <map>

class FolhaTest : public ScreenTest {
public:
    using Form = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
    using Rotina = void (*)(FormCertificado&);

    FolhaTest() { FindExport = Exportado; }
    ~FolhaTest() override { FindExport = nullptr; }

    /// Keeps the first `n` rows of invoice 946, in the order of their descriptions.
    void Linhas(int n, int nota = 946)
    {
        Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :N AND SEQUENCIAL_ITEM_NOTA_SERVICO "
            "NOT IN (SELECT S FROM (SELECT I.SEQUENCIAL_ITEM_NOTA_SERVICO S, ROW_NUMBER() OVER (ORDER BY "
            "NVL(P.DESCRICAO_CERTIFICADO, I.DESCRICAO)) R FROM TALVO_MAT.ITEM_NOTA_SERVICO I, TALVO_VEN.PRODUTO P "
            "WHERE P.CODIGO_PRODUTO(+) = I.CODIGO_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = :N) WHERE R <= :Q)",
            {{"N", nota}, {"Q", n}});
    }

    /// The form as the console's button opens it on the invoice, its type chosen.
    Form& Abre(int tipo, int nota = 946)
    {
        auto& form = F_Rel_Nota_Avulsa_Certificado_Inspecao.Create();
        auto empresa = SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
        form.Documento = {nota,
                          SelectValue("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " +
                                      QString::number(nota)),
                          1, empresa.AsString(), "BAURU - SP"};
        form.Show();
        form.rgTipoDocumento.SetItemIndex(tipo);
        return form;
    }

    /// Configures the export for its kind, opens the form and previews; the pages printed.
    const std::vector<DotMatrixPage>& Imprime(const QString& exportacao, const QString& memo = {}, int nota = 946)
    {
        const bool guia = exportacao.contains("uia");
        Sql(QString("UPDATE TALVO.CONFIG_TALVO SET ") +
                (guia ? "IMPRIME_GUIA_TRANSITO" : "IMPRIME_CERTIFICADO_INSPECAO") + " = :N",
            {{"N", exportacao}});
        Form& form = Abre(guia ? 0 : 1, nota);
        form.Memo1.SetText(memo);
        if (preparo)
            preparo(form);
        prints.Outputs.clear();
        user.Click(form.B_Visualiza);
        return prints.Job().Pages;
    }

    std::function<void(Form&)> preparo;

    /// A text of n letters, A to Z over and over.
    static QString Letras(int n)
    {
        QString texto;
        for (int i = 0; i < n; ++i)
            texto += QChar('A' + i % 26);
        return texto;
    }

    /// The second row goes to another customer in another city, as when a print covers several consignees.
    static void DoisClientes(Form& form)
    {
        QString sql = form.Q_Relatorio.SQL();
        sql.replace("C.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
                    "C.CODIGO_CLIENTE = DECODE(I.CODIGO_PRODUTO, 1003, 105, N.CODIGO_CLIENTE)");
        form.Q_Relatorio.SetSQL(sql);
    }

    /// Closes the form of the last print.
    void Fecha() { user.Close(*F_Rel_Nota_Avulsa_Certificado_Inspecao); }

    /// The exports of the certificates and guides.
    static QStringList NomesExportados();

private:
    static void* Exportado(const QString& name, const std::type_info& signature);
};
