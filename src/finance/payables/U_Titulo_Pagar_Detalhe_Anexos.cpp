/*
 * Lets the user pick a file, by button or F3, and keeps two things from the pick: the full path in
 * arquivoAnexado and the bare name in the row's NOME_ARQUIVO.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "platform/ui/Layout.h"

QString NomeArquivoSeguro(const QString& nome)
{
    // Both kinds of slash count: "C:\docs/nota.pdf" gives "nota.pdf". With neither, both searches
    // return -1 and the name is taken from position 0, whole.
    const QString parte = nome.mid(std::max(nome.lastIndexOf('/'), nome.lastIndexOf('\\')) + 1);
    return IsOneOf(parte, {"", ".", ".."}) ? QString() : parte;
}

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos() : TF_DetailGrid5("Título Pagar Detalhe Anexos")
{
    SetSize(80, 14);
    SetBody(Form{
        {"Arquivo", Row{E_Arquivo, B_Anexo, Stretch}},
        {"Descrição", M_Descricao},
    });
    B_Anexo.OnClick = {this, &TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick};
    E_Arquivo.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_F3)) {
            key.Swallow();
            B_AnexoClick();
        }
    };
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow()
{
    // The form can be shown again, so the path of the previous pick is dropped first.
    arquivoAnexado.clear();
    FirstTabField = &E_Arquivo;
    TF_DetailGrid5::FormShow();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick()
{
    const std::optional<QString> arquivo = AskFileToOpen({.filter = "Todos|*.*"});
    if (!arquivo)
        return;
    arquivoAnexado = *arquivo;
    if (M_Descricao.CanFocus())
        M_Descricao.SetFocus();
    MainTable["NOME_ARQUIVO"] = NomeArquivoSeguro(*arquivo);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick()
{
    if (E_Arquivo.CanFocus())
        E_Arquivo.SetFocus();
    TF_DetailGrid5::B_NovoClick();
}
