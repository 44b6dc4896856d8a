/*
 * Runs the dialog that imports an NF-e by its key from the company's server, or a CT-e from a
 * chosen file or a folder. ImportaXML has to come first, because it sets the company and the
 * server that B_ImportaClick works with. The text is then read, its layout version picks a screen,
 * and that screen loads and checks the document before it is shown. For a folder, LeCTe leaves the
 * file name and both paths in fields, and moverXML uses them once the note is found in the
 * database.
 */
#include "purchasing/notas/importacao/U_Dados_XML_Novo.h"

#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/xml/Xml.h"
#include "purchasing/notas/U_Nota_Entrada_Novo_importacao.sql.h"
#include "purchasing/notas/importacao/ServidorXml.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <QDir>
#include <QFileInfo>

using sql = U_Nota_Entrada_Novo_importacao_sql;

namespace {

/// What the user reads of a failed import. A file that is not XML at all is said in words; the parser's own text,
/// which names the line and column, follows for whoever looks into the file.
QString Motivo(const Exception& e)
{
    if (!dynamic_cast<const EXmlParseError*>(&e))
        return e.Message();
    return "O arquivo não é um XML legível: está vazio, incompleto ou danificado.\n\nDetalhe técnico: " + e.Message();
}

constexpr char Preferencias[] = "Software\\Brantova\\preferencias\\NotaEntradaImportacaoXML";

// Folder and file name are later joined by plain concatenation, so the separator must be there:
// "C:\xml" becomes "C:\xml/", while a path already ending in either slash stays as it is.
QString ComBarra(const QString& pasta)
{
    return pasta.endsWith('/') || pasta.endsWith('\\') ? pasta : pasta + '/';
}

// Only a name without an extension gains one: "nota" becomes "nota.xml", and "nota.txt" is left
// alone.
QString ComExtensao(const QString& arquivo)
{
    return ExtractFileExt(arquivo).isEmpty() ? arquivo + ".xml" : arquivo;
}

QString NotaNaoEncontrada()
{
    return "Nota Fiscal não encontrada! \nPor favor, verifique estes passos:\n\n"
           "1) Integridade do XML ( Pode estar corrompido).\n"
           "2) Está salvo em formato ANSI.\n"
           "Caso afirmativo siga os seguintes passos:\n"
           "1) Descarte o XML enviado pelo fornecedor.\n"
           "2) Efetue o download do XML no site da receita federal utilizando a chave de acesso da nota e o "
           "Certificado Digital.\n"
           "3) Salve em formato ANSI.\n"
           "4) Importe novamente na pasta do edoc.\n"
           "5) Tente novamente.";
}

} // namespace

QString carregarRegistro(const QString& valor)
{
    try {
        return ReadUserSetting(Preferencias, valor);
    } catch (const Exception&) {
        // A value that cannot be read is as good as none: the user types the path again.
        return {};
    }
}

// The text comes first and the setting's name second, the reverse of what WriteUserSetting takes.
// Both are strings, so swapped arguments would still compile.
void salvarRegistro(const QString& texto, const QString& valor)
{
    WriteUserSetting(Preferencias, valor, texto);
}

TF_Dados_XML_Novo::TF_Dados_XML_Novo() : TF_Single_Form("Dados XML")
{
    Arrange();
    edt_ChaveAcesso.Clear();
    edtChaveAcesso.Clear();
    edtCaminhoBackup.Clear();
    // The first options are chosen before the click handlers are attached, so none of those
    // handlers runs while the form is being built.
    RGPTIPO.SetItemIndex(0);
    RGTipoImportacao.SetItemIndex(0);
    RGPTIPO.OnClick = [this] { RGPTIPOClick(); };
    RGTipoImportacao.OnClick = [this] { RGTipoImportacaoClick(); };
    b_arquivo.OnClick = [this] { b_arquivoClick(); };
    btnImportacaoPasta.OnClick = [this] { EscolhePasta(edt_ChaveAcesso, "caminho"); };
    btnCaminhoBackup.OnClick = [this] { EscolhePasta(edtCaminhoBackup, "caminhoBackup"); };
    B_Importa.OnClick = [this] { B_ImportaClick(); };
    edt_ChaveAcesso.OnExit = [this] { edt_ChaveAcessoExit(edt_ChaveAcesso); };
    edtChaveAcesso.OnExit = [this] { edt_ChaveAcessoExit(edtChaveAcesso); };
    edtCaminhoBackup.OnExit = [this] { edtCaminhoBackupExit(); };
    // F3 in either key field chooses the file; with "Pasta" the file button is hidden and F3 does nothing there.
    edt_ChaveAcesso.SetLookupButton(b_arquivo);
    edtChaveAcesso.OnKeyDown = [this](KeyEvent& key) {
        if (key.Is(Qt::Key_F3) && b_arquivo.Visible()) {
            key.Swallow();
            b_arquivoClick();
        }
    };
    edtCaminhoBackup.SetLookupButton(btnCaminhoBackup);
    // Ctrl+Shift+M toggles developer mode, in which LeNFe takes the text of the key field as a
    // file name and leaves the server out. The caption is what tells the user that the mode is on.
    OnKeyDown = [this](KeyEvent& key) {
        if (!key.Is(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier))
            return;
        key.Swallow();
        vAtivaModoDesenvolvedor = !vAtivaModoDesenvolvedor;
        SetCaption(vAtivaModoDesenvolvedor ? "Dados XML - Modo Desenvolvedor Ativado" : "Dados XML");
    };
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() = default;

void TF_Dados_XML_Novo::FormShow()
{
    TF_Single_Form::FormShow();
    // Each showing starts with developer mode off, whatever the previous one left.
    vAtivaModoDesenvolvedor = false;
    SetCaption("Dados XML");
    edt_ChaveAcesso.SetFocus();
}

void TF_Dados_XML_Novo::ImportaXML(const Variant& empresa)
{
    // Built before the dialog opens: a missing setting raises here, and the user is not shown a
    // form that could not reach the server.
    servidor = std::make_unique<ServidorXmlImportacao>(empresa);
    codEmpresa = empresa;
    // With FNotaEntradaNovo set, the second option is imposed and the group locked; otherwise the
    // first is preset and the user may change it.
    RGPTIPO.SetItemIndex(FNotaEntradaNovo ? 1 : 0);
    RGPTIPO.SetEnabled(!FNotaEntradaNovo);
    ShowModal();
}

// The file button and the folder controls exclude each other. edt_ChaveAcesso holds a folder, a
// file or an NF-e key depending on the mode, so its text cannot survive a change: the folder mode
// loads the saved path over it and the others clear it.
void TF_Dados_XML_Novo::MostraPasta(bool pasta)
{
    for (TControl* controle :
         std::initializer_list<TControl*>{&lblChaveAcesso, &edtChaveAcesso, &lblCaminhoBackup, &edtCaminhoBackup,
                                          &btnCaminhoBackup, &btnImportacaoPasta})
        controle->SetVisible(pasta);
    b_arquivo.SetVisible(!pasta);
    if (pasta) {
        edt_ChaveAcesso.SetText(carregarRegistro("caminho"));
        edtCaminhoBackup.SetText(carregarRegistro("caminhoBackup"));
    } else {
        edt_ChaveAcesso.Clear();
    }
}

void TF_Dados_XML_Novo::RGPTIPOClick()
{
    if (Cte()) {
        lblComando.SetCaption("Arquivo XML");
        RGTipoImportacao.SetEnabled(true);
        MostraPasta(Pasta());
    } else {
        lblComando.SetCaption("Chave de Acesso");
        MostraPasta(false);
        // Must follow MostraPasta(false), which makes the file button visible; an NF-e is asked
        // for by key and has no file to choose.
        b_arquivo.SetVisible(false);
        RGTipoImportacao.SetEnabled(false);
    }
    edtChaveAcesso.Clear();
}

void TF_Dados_XML_Novo::RGTipoImportacaoClick()
{
    if (Pasta()) {
        lblComando.SetCaption("Caminho");
        MostraPasta(true);
    } else {
        // Brings back the caption that belongs to the kind of document, which the folder option
        // had replaced with "Caminho".
        RGPTIPOClick();
        MostraPasta(false);
    }
    edtChaveAcesso.Clear();
}

void TF_Dados_XML_Novo::b_arquivoClick()
{
    const auto arquivo = AskFileToOpen({.filter = "xml|*.xml", .extension = "xml"});
    if (arquivo && !Pasta())
        edt_ChaveAcesso.SetText(ComExtensao(*arquivo));
}

// The name in valor serves twice: the dialog opens at the folder last saved under it, and the new
// choice is saved there at once, without waiting for the field's exit. Cancelling changes neither
// the field nor the setting.
void TF_Dados_XML_Novo::EscolhePasta(TEdit& edit, const char* valor)
{
    const auto pasta = AskFolder("Selecione uma pasta", carregarRegistro(valor));
    if (!pasta)
        return;
    edit.SetText(*pasta);
    salvarRegistro(*pasta, valor);
}

// Both key fields come here, but what is saved is the text of edt_ChaveAcesso, since in folder
// mode the other one holds a key and not a path. For an NF-e nothing is saved or completed with an
// extension.
void TF_Dados_XML_Novo::edt_ChaveAcessoExit(TEdit& edit)
{
    if (edit.Text().isEmpty() || !Cte())
        return;
    if (!Pasta())
        edit.SetText(ComExtensao(edit.Text()));
    salvarRegistro(edt_ChaveAcesso.Text(), "caminho");
}

void TF_Dados_XML_Novo::edtCaminhoBackupExit()
{
    if (!edtCaminhoBackup.Text().isEmpty() && Cte())
        salvarRegistro(edtCaminhoBackup.Text(), "caminhoBackup");
}

QString TF_Dados_XML_Novo::retornaVersao(const QString& xml)
{
    // A CT-e is parsed and its version read from the cteProc element, so a parsing error surfaces
    // here, inside the try of B_ImportaClick.
    if (Cte()) {
        TXMLDocument documento;
        documento.SetXML(xml);
        documento.Activate();
        return procCTe_v200::GetcteProc(documento).Get_versao();
    }
    // The NF-e is searched as plain text, not parsed. If several versions occur, "2.00" wins over
    // the rest and "4.00" over "3.10"; if none does, the result is empty and B_ImportaClick
    // refuses it.
    QString versao;
    if (xml.contains("versao=\"2.00\""))
        return "2.00";
    if (xml.contains("versao=\"3.10\""))
        versao = "3.10";
    if (xml.contains("versao=\"4.00\""))
        versao = "4.00";
    return versao;
}

TF_ImportacaoXml& TF_Dados_XML_Novo::CriaTela(const QString& especie, const QString& versao)
{
    // NF-e 4.00 and CT-e 3.00 or 4.00 get the V3 screen; NF-e 2.00 and CT-e 1.04 get the one
    // without a number. Whatever remains falls to V2, such as NF-e 3.10 or CT-e 2.00, and so would
    // an unknown or empty version.
    if (especie == "NFE" ? versao == "4.00" : (versao == "3.00" || versao == "4.00"))
        return F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create(*this);
    if (versao == (especie == "NFE" ? "2.00" : "1.04"))
        return F_Nota_Entrada_DE_PARA_Produtos.Create(*this);
    return F_Nota_Entrada_DE_PARA_Produtos_V2_Novo.Create(*this);
}

// The CT-e's way to a loaded screen. The NF-e branch of B_ImportaClick takes the same steps
// itself, because it has to refuse unsupported versions and set ChaveNFe in between.
TF_ImportacaoXml& TF_Dados_XML_Novo::inicializaDePara(const QString& xml, const QString& tipo)
{
    TF_ImportacaoXml& tela = CriaTela(tipo, retornaVersao(xml));
    tela.CarregaXML(xml);
    tela.ExecutaWS(tipo);
    return tela;
}

QString TF_Dados_XML_Novo::LeCTe()
{
    const QString caminho = Trim(edt_ChaveAcesso.Text());
    if (!Pasta()) {
        edt_ChaveAcesso.SetText(ComExtensao(edt_ChaveAcesso.Text()));
        if (!FileExists(Trim(edt_ChaveAcesso.Text())))
            Refuse("Arquivo Inexistente !", edt_ChaveAcesso, Msg::Error);
        return ReadTextFile(Trim(edt_ChaveAcesso.Text()), Encoding::Detect);
    }
    const QString chave = edtChaveAcesso.Text();
    const QDir pasta(caminho);
    QString encontrado;
    // The key is looked for in the file names, not in their contents. The list is sorted by name
    // and the loop does not stop at a match, so of "a-KEY.xml" and "b-KEY.xml" the second is
    // taken.
    for (const QString& nome : pasta.entryList({"*.xml"}, QDir::Files, QDir::Name))
        if (nome.contains(chave))
            encontrado = nome;
    ForceDirectories(ComBarra(Trim(edtCaminhoBackup.Text())));
    if (encontrado.isEmpty())
        Refuse("Arquivo xml não encontrado!");
    // Set only once a file has been found, for moverXML to use after the screen closes. It appends
    // the file name directly, so both paths need their final separator.
    CaminhoChaveAcesso = ComBarra(caminho);
    CaminhoChaveAcessoBackup = ComBarra(Trim(edtCaminhoBackup.Text()));
    arquivoPasta = encontrado;
    xmlPasta = ReadTextFile(CaminhoChaveAcesso + encontrado, Encoding::Detect);
    return xmlPasta;
}

QString TF_Dados_XML_Novo::LeNFe(const QString& chave)
{
    QString xml =
        vAtivaModoDesenvolvedor ? ReadTextFile(ComExtensao(chave), Encoding::Detect) : servidor->BaixaNFe(chave);
    xml.remove('|');
    // A failure arrives as text in place of the document, so the word "exception" anywhere, in
    // upper or lower case, marks the answer as an error. A file read in developer mode goes
    // through the same test.
    if (!xml.toUpper().contains("EXCEPTION"))
        return xml;
    // The warning's instructions come first; the import then fails with the same text.
    if (xml.toUpper().contains("EKITMANNFEHANDLENOTFOUNDEXCEPTION")) {
        Warn(NotaNaoEncontrada());
        Raise(NotaNaoEncontrada());
    }
    Raise(MensagemDoServidor(xml, servidor->delimitador));
}

void TF_Dados_XML_Novo::B_ImportaClick()
{
    const QString texto = Trim(edt_ChaveAcesso.Text());
    if (texto.isEmpty())
        Refuse(!Cte()    ? "É necessário informar uma chave de acesso! Por favor Verifique!"
               : Pasta() ? "É necessário informar o caminho! Por favor Verifique!"
                         : "É necessário informar um arquivo XML CTe válido! Por favor Verifique!");

    if (Cte()) {
        if (Pasta()) {
            // Asked for before any file is read, because a folder import ends by moving the file
            // there.
            if (Trim(edtCaminhoBackup.Text()).isEmpty())
                Refuse("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!",
                       edtCaminhoBackup);
            if (IsBlank(edtChaveAcesso.Text()))
                Refuse("É necessário informar a chave a ser localizada! Por favor Verifique!", edtChaveAcesso);
            if (edtChaveAcesso.Text().size() != 44)
                Refuse("Informe uma chave válida! Por favor Verifique!", edtChaveAcesso);
        }
        QString xml;
        // Errors from the folder search go up with their own text; those from reading a single
        // file are reworded by Motivo under a title of their own.
        if (Pasta()) {
            xml = LeCTe();
        } else {
            try {
                xml = LeCTe();
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& e) {
                Refuse(Motivo(e), Msg::Error, "Erro ao Recuperar XML do Cte! ");
            }
        }
        TF_ImportacaoXml* tela = nullptr;
        try {
            tela = &inicializaDePara(xml, "CTE");
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            Refuse(Motivo(e), Msg::Error, "Erro ao Recuperar XML do Cte! ");
        }
        {
            // The inner block releases the screen before the backup step, also when the check
            // refuses the document.
            const ScopedFormBase liberada{*tela};
            // In folder mode the document must answer to the key that was searched for; with a
            // single file the user gave no key, so an empty one is passed.
            VerificaDocumento(*tela, Pasta() ? edtChaveAcesso.Text() : QString());
            Mostra(*tela, "CTE", {});
        }
        // The file of a folder goes to the backup once its note is saved, by whichever screen saved it.
        if (Pasta() && Existe(sql::Q_ConsultaNota, {{"CODIGO_EMPRESA", codEmpresa}, {"CHAVE", edtChaveAcesso.Text()}}))
            moverXML();
        return;
    }

    // Only a key goes into the server's address; in developer mode the edit names a file instead.
    if (!vAtivaModoDesenvolvedor && !ChaveNFeValida(texto))
        Refuse("Informe uma chave válida! Por favor Verifique!", edt_ChaveAcesso);
    // The screen goes with the import, whether it is shown or refused.
    TF_ImportacaoXml* tela = nullptr;
    // Held by pointer because the screen is created inside the try but has to live until Mostra at
    // the end, and ScopedFormBase needs the screen when it is constructed.
    std::unique_ptr<ScopedFormBase> liberada;
    try {
        const QString xml = LeNFe(texto);
        const QString versao = retornaVersao(xml);
        // CriaTela has a fallback for versions it does not know, so an unsupported or empty one
        // has to be stopped before it.
        if (!IsOneOf(versao, {"2.00", "3.10", "4.00"}))
            Refuse("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!");
        tela = &CriaTela("NFE", versao);
        liberada = std::make_unique<ScopedFormBase>(*tela);
        tela->ChaveNFe = texto;
        tela->CarregaXML(xml);
        tela->ExecutaWS("NFE");
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Refuse(Motivo(e), Msg::Error, "Erro ao importar XML");
    }

    // The same query as after a folder import, read the other way round: there a saved note allows
    // the file to be moved, here it stops the import so that one key is not entered twice.
    const auto nota = CriaQuery(sql::Q_ConsultaNota, {{"CODIGO_EMPRESA", codEmpresa}, {"CHAVE", texto}});
    if (!nota.IsEmpty())
        Refuse("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: " +
                   nota["NOTA_ENTRADA"].AsString() + "\nData de Entrada: " + nota["DATA_ENTRADA"].AsString(),
               Msg::Error);
    CNPJDestinatario = tela->CNPJDestinatario;
    VerificaDocumento(*tela, texto);
    // The supplier is found by the issuer's tax id from the loaded XML, so this can only follow
    // CarregaXML; the screen receives the code before it is shown.
    const auto fornecedor = CriaQuery(sql::FornecedorDoEmitente, {{"CGC", tela->CNPJEmitente}});
    if (fornecedor.IsEmpty())
        Refuse("Fornecedor não cadastrado", Msg::Information, "Importação XML");
    tela->codigo_fornecedor = fornecedor["CODIGO_FORNECEDOR"].AsFloat();
    Mostra(*tela, "NFE", texto);
}

void TF_Dados_XML_Novo::VerificaDocumento(TF_ImportacaoXml& tela, const QString& chave)
{
    // The recipient's check, with the rest of what makes a document one the company may book, the key asked for
    // among it; the screen goes with the refusal.
    tela.CodigoEmpresa = codEmpresa.AsFloat();
    tela.nChaveAcesso = chave;
    try {
        tela.VerificaDocumento();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Refuse(e.Message(), Msg::Error, "Erro");
    }
}

void TF_Dados_XML_Novo::Mostra(TF_ImportacaoXml& tela, const QString& especie, const QString& chave)
{
    tela.CodigoEmpresa = codEmpresa.AsFloat();
    tela.UfEmpresa = BuscaCampo("TALVO_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", codEmpresa).AsString();
    tela.nEspecie = especie;
    // For a CT-e the key stays as VerificaDocumento set it, and the empty one passed by the caller
    // is ignored.
    if (especie == "NFE")
        tela.nChaveAcesso = chave;
    // Returns when the user closes the screen, which is why the caller can then ask the database
    // whether the note was saved.
    tela.ShowModal();
    edt_ChaveAcesso.SetFocus();
}

void TF_Dados_XML_Novo::moverXML()
{
    // arquivoPasta stays empty until LeCTe has found a file in a folder, so without one there is
    // nothing to move.
    if (!Cte() || !Pasta() || arquivoPasta.isEmpty())
        return;
    const QString origem = CaminhoChaveAcesso + arquivoPasta;
    if (!FileExists(origem))
        return;
    // Moving a file onto itself would leave no copy of it.
    if (QFileInfo(CaminhoChaveAcesso).canonicalFilePath() == QFileInfo(CaminhoChaveAcessoBackup).canonicalFilePath())
        return;
    // Copy first and delete after: if the copy raises, the original is still in its folder.
    CopyFile(origem, CaminhoChaveAcessoBackup + arquivoPasta);
    DeleteFile(origem);
}
