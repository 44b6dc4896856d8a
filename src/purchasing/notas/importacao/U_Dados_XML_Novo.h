// Picks one supplier NF-e, by its access key from the e-document server, or one carrier CT-e, from a file or by its key
// in a folder, and opens the import screen of its layout on it. A CT-e found in a folder is moved to the backup folder
// once it has been imported.
#pragma once

#include "frame/Frame.h"

#include <memory>

class ServidorXmlImportacao;
class TF_ImportacaoXml;

class TF_Dados_XML_Novo : public TF_Single_Form {
public:
    TF_Dados_XML_Novo();
    ~TF_Dados_XML_Novo() override;

    void FormShow() override;

    /// Opens the dialog for the company; raises when its e-document server is not fully configured.
    void ImportaXML(const Variant& empresa);
    void B_ImportaClick();
    /// The layout of the document, by the kind chosen: the CT-e's `versao`, or the NF-e's, the later test winning.
    QString retornaVersao(const QString& xml);
    /// Moves the file of the last folder import to the backup folder.
    void moverXML();

    Variant codEmpresa;
    /// Only CT-e may be chosen.
    bool FNotaEntradaNovo = false;
    QString Erro, MsgErro, CNPJDestinatario;

    TLabel lblTipoDocumento{this, "Tipo Documento"};
    TRadioGroup RGPTIPO{this, "", {"NFe", "CTe"}, {.columns = 2}};
    TLabel lblTipoImportacao{this, "Tipo Importação"};
    TRadioGroup RGTipoImportacao{this, "", {"Arquivo", "Pasta"}, {.columns = 2, .enabled = false}};
    TLabel lblComando{this, "Chave de Acesso"};
    TEdit edt_ChaveAcesso{this, {.chars = 50, .maxLength = 44}};
    TSpeedButton b_arquivo{this, Icon::Open, {.hint = "Selecionar arquivo XML", .visible = false}};
    TSpeedButton btnImportacaoPasta{this, Icon::Folder, {.hint = "Selecionar pasta", .visible = false}};
    TLabel lblChaveAcesso{this, "Chave de Acesso", {.visible = false}};
    TEdit edtChaveAcesso{this, {.chars = 50, .maxLength = 44, .visible = false}};
    TLabel lblCaminhoBackup{this, "Mover para", {.visible = false}};
    TEdit edtCaminhoBackup{this, {.chars = 50, .maxLength = 44, .visible = false}};
    TSpeedButton btnCaminhoBackup{this, Icon::Folder, {.hint = "Selecionar pasta de backup", .visible = false}};
    TSpeedButton B_Importa{this, "&Importa", Icon::Import, {.changes = true, .hint = "Importar arquivo"}};
    TMenuItem Importa1{this, B_Importa};

    /// Whether the key edit takes a file name of an NF-e, for trying out documents the server does not hold.
    bool ModoDesenvolvedor() const { return vAtivaModoDesenvolvedor; }

private:
    void Arrange();
    bool Cte() const { return RGPTIPO.ItemIndex() == 1; }
    bool Pasta() const { return RGTipoImportacao.ItemIndex() == 1; }
    void RGPTIPOClick();
    void RGTipoImportacaoClick();
    void MostraPasta(bool pasta);
    void b_arquivoClick();
    void EscolhePasta(TEdit& edit, const char* valor);
    void edt_ChaveAcessoExit(TEdit& edit);
    void edtCaminhoBackupExit();
    /// The CT-e: from a file, or the last file of the folder whose name holds the key.
    QString LeCTe();
    QString LeNFe(const QString& chave);
    /// Creates the CT-e's screen and binds its text.
    TF_ImportacaoXml& inicializaDePara(const QString& xml, const QString& tipo);
    TF_ImportacaoXml& CriaTela(const QString& especie, const QString& versao);
    /// Refuses, in the recipient check's box, a document that the company may not book, or that is not the one of
    /// the key asked for (none when empty).
    void VerificaDocumento(TF_ImportacaoXml& tela, const QString& chave);
    void Mostra(TF_ImportacaoXml& tela, const QString& especie, const QString& chave);

    std::unique_ptr<ServidorXmlImportacao> servidor;
    bool vAtivaModoDesenvolvedor = false;
    QString CaminhoChaveAcesso, CaminhoChaveAcessoBackup, arquivoPasta, xmlPasta;
};

inline FormVar<TF_Dados_XML_Novo> F_Dados_XML_Novo;

/// Per-user values of the dialog: the last CT-e file or source folder ("caminho") and the backup folder
/// ("caminhoBackup").
QString carregarRegistro(const QString& valor);
void salvarRegistro(const QString& texto, const QString& valor);
