#include "frame/dialogs/U_Anexo.h"

#include "frame/Consultas.h"
#include "platform/core/Desktop.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/ui/Layout.h"

QString NomeArquivoSeguro(const QString& nome)
{
    const QString parte = nome.mid(std::max(nome.lastIndexOf('/'), nome.lastIndexOf('\\')) + 1);
    return IsOneOf(parte, {"", ".", ".."}) ? QString() : parte;
}

void AbreArquivoAnexo(const QString& nome, const QByteArray& conteudo)
{
    // A stored name is a name, never a path: only its last part may name the copy in the temporary folder.
    const QString arquivo = NomeArquivoSeguro(nome);
    if (arquivo.isEmpty())
        throw EInOutError("Não foi possível gravar o arquivo \"" + nome + "\".");
    const QString caminho = TempFolder() + arquivo;
    WriteFile(caminho, conteudo);
    Desktop::Current->Open(caminho);
}

void AbreAnexoNotaEntrada(const QString& tipo, const Variant& anexo)
{
    auto arquivo =
        CriaQuery(tipo == "T" ? U_Anexo_sql::ArquivoAnexoTitulo : U_Anexo_sql::ArquivoAnexoNota, {{"ID_ANEXO", anexo}});
    if (arquivo.IsEmpty())
        return;
    AbreArquivoAnexo(arquivo["NOME_ARQUIVO"].AsString(), arquivo["ARQUIVO"].AsBytes());
}

TF_Anexo::TF_Anexo(const QString& caption) : TF_DetailGrid5(caption)
{
    SetSize(80, 14);
    SetBody(Form{
        {"Arquivo", Row{edtArquivo, B_Anexo, Stretch}},
        {"Descrição", edtDescricao},
    });
    B_Anexo.OnClick = {this, &TF_Anexo::B_AnexoClick};
    edtArquivo.SetLookupButton(B_Anexo);
}

void TF_Anexo::FormShow()
{
    arquivoAnexado.clear();
    FirstTabField = &edtArquivo;
    TF_DetailGrid5::FormShow();
}

void TF_Anexo::B_AnexoClick()
{
    const std::optional<QString> arquivo = AskFileToOpen({.filter = "Todos|*.*"});
    if (!arquivo)
        return;
    arquivoAnexado = *arquivo;
    if (edtDescricao.CanFocus())
        edtDescricao.SetFocus();
    MainTable["NOME_ARQUIVO"] = NomeArquivoSeguro(*arquivo);
}

void TF_Anexo::B_NovoClick()
{
    if (edtArquivo.CanFocus())
        edtArquivo.SetFocus();
    TF_DetailGrid5::B_NovoClick();
}
