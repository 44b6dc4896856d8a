// The freight-platform screen of one load list: its invoices handed to the platform, which issues a CT-e for each
// order and the load's MDF-e, and the documents that come back. What the operations share lives here: the transport
// of every platform call, its judgement and its log row, the progress log and the refresh.
#pragma once

#include "bindings/procCTe_v200.h"
#include "frame/Frame.h"
#include "services/cargo/Contratos.h"
#include "services/wire/Client.h"

class TF_MultiCTe : public TF_Single_Form5 {
public:
    TF_MultiCTe();

    void FormShow() override;

    /// The load list's key; set before the form is shown.
    double SequencialRomaneio = 0;

    TQuery Q_Romaneio{this};
    TQuery Q_NotasFiscais{this};
    TQuery Q_ItensNotaFiscal{this};
    TQuery Q_Veiculo{this};
    TQuery Q_Remetente{this};
    TQuery Q_Transportadora{this};
    TQuery Q_DadosAPI{this};
    TQuery Q_ItemMultiCTe{this};
    TQuery Q_RomaneioMultiCTe{this};

    TSpeedButton B_Localiza{this, "&Localiza", Icon::Search, {.hint = "Localizar Notas Fiscais"}};

    TDBText T_Romaneio{this, {Q_Romaneio, "SEQUENCIAL_ROMANEIO"}};
    TDBText T_Transportador{this, {Q_Romaneio, "DESCRICAO_TRANSPORTADOR"}};
    TDBText T_Placa{this, {Q_Romaneio, "PLACA_VEICULO"}};
    TDBText T_SituacaoCarga{this, {Q_Romaneio, "DESCR_SIT_CARGA_MULTICTE"}};
    TDBText T_NumeroMDFe{this, {Q_Romaneio, "MDFE_DESCRICAO_NUMERO"}};
    TDBText T_SituacaoMDFe{this, {Q_Romaneio, "MDFE_DESCRICAO_SITUACAO"}};

    TDBGrid GridNotas{this, Q_NotasFiscais, {.lines = 12}};
    TButton btnSelecionarTodos{this, "Selecionar Todos", Icon::Approve};
    TButton btnDesmarcarTodos{this, "Desmarcar Todos", Icon::Cancel};
    TButton btnInverterSelecao{this, "Inverter Seleção", Icon::Refresh};

    TButton btnEnviarNFe{this, "Envia", Icon::Send, {.changes = true}};
    TButton btnResolveNFe{this, "Resolve", Icon::Run, {.changes = true}};
    TButton btnCancelaNFe{this, "Cancela", Icon::Cancel, {.changes = true}};
    TButton btnVisualizaCTe{this, "Visualizar", Icon::Preview};
    TButton btnImprimeCTe{this, "Imprimir", Icon::Print};
    TButton btnVisualizaMDFe{this, "Visualizar", Icon::Preview};
    TButton btnImprimeMDFe{this, "Imprimir", Icon::Print};
    TLog RichProgresso{this, {.lines = 8}};

    /// The refresh of the screen, which every operation ends with.
    void B_LocalizaClick();

    // Selection of the invoice rows; the marks stay in the data set

    void MarcaTodos(int valor);
    void InverteSelecao();
    int QuantidadeSelecionados() const;

    enum class Documento { CTe, MDFe };
    /// Shows or prints the PDFs of the chosen CT-e, or of the load's MDF-e, merged in one file.
    void ImprimeDocumentos(bool imprime, Documento documento);

    // What the platform operations share

    /// The address of a platform service of the company's API, given its file ("Cargas.svc").
    QString URLServico(const QString& arquivoServico) const;
    /// A transport of SOAP 1.2 for one call: the API's token in the header, and each request and reply kept as sent and
    /// received.
    std::shared_ptr<wire::Client> CriaHTTPRIO();
    /// Writes the call's row of the integration log; a failure to write it is shown and goes no further.
    void GravaLogIntegracao(const QString& operacao, const QString& chave, bool concluida, const QString& mensagem,
                            const QString& identificador);
    /// Logs the reply as done when `aceito`, else as pending, and then raises its code and message. An accepted reply
    /// whose content cannot be written, for the reason `recusa`, is a failure too: logged as pending with that reason,
    /// which it raises.
    void JulgaRetorno(const cargas::Retorno& retorno, bool aceito, const QString& operacao, const QString& chave,
                      const QString& identificador, const QString& recusa = {});
    /// The same for a call about the load as a whole, logged under the load list with the load's protocol; an
    /// accepted one shows `sucesso` in green, and a blank line.
    void JulgaRetornoDaCarga(const cargas::Retorno& retorno, bool aceito, const QString& operacao,
                             const Variant& protocolo, const QString& sucesso, const QString& recusa = {});
    /// The load list's number, as the platform and the log write it.
    QString Romaneio() const;
    /// A line of the progress log: bold unless black.
    void exibirLog(const QString& texto, Color cor = Color::Black);
    /// A failure of an operation in the log: a blank line, then in red the title, the error and ")".
    void exibirErro(const QString& titulo, const QString& erro);
    void GravaLogErroMultiCTE(const Variant& protocolo, const QString& texto);
    /// Stores the load's situation at the platform; any failure leaves it as it was.
    void AtualizaSituacaoCarga(const Variant& protocolo);

    // The send, and the invoice operations of the resolve

    void btnEnviarNFeClick();
    void ValidaConfiguracaoAPI();
    void ValidaSituacaoNotas();
    /// The load request of the current invoice; only the load's last closes it.
    std::unique_ptr<wire::Object> CargaDaNota(bool ultima);
    /// Uploads the invoice's XML and gives the token that the platform made for it, which the order's row keeps.
    QString EnviaArquivoXMLNFe(const Variant& pedido, const Variant& nota);
    /// Hands the uploaded invoice to its order at the platform, and marks the order integrated.
    void IntegraNotaFiscal(const Variant& protocoloCarga, const Variant& protocoloPedido, const QString& token,
                           const Variant& pedido);

    // The resolve and the cancellation

    void btnResolveNFeClick();
    /// Store the CT-e of the load's orders in their item rows, and the load's MDF-e in its platform row.
    void BuscaCTesPorCarga(const Variant& protocolo);
    void BuscaMDFesPorCarga(const Variant& protocolo);
    void btnCancelaNFeClick();
    void SolicitaCancelamentoCarga(const Variant& protocolo, const QString& motivo, const QString& usuario);
    /// Stores how the platform's cancellation of the load stands.
    void ConsultaCancelamentoCarga(const Variant& protocolo);

    // The CT-e booked as incoming invoices (U_MultiCTe_importacao.cpp)

    /// The resolve's last stage: each authorised CT-e not yet among the received documents is entered there and
    /// booked; a missing setting ends the stage, any other failure only that CT-e.
    void ImportaCTes();
    /// Books the current invoice's CT-e through the import screen of its layout, without showing it.
    void ImportaXmlMultiCTE(double empresa, const QString& chave, const TDataSet& nota);
    /// Binds the CT-e in the screen of its generation, and gives its layout.
    QString PreparaImportacaoXML(const QString& xml);
    /// The layout that the CT-e's processed document states.
    QString VersaoXML(const QString& xml);
    /// The application's exception handler while a CT-e is booked: the error goes to its order's row.
    void NotificarErroMultiCTE(const std::exception& erro);
    TQuery Q_ParametroMultiCte{this};
    double id_categoria_MultiCTe = 0, codEmpresa = 0;
    /// The platform protocol of the order whose CT-e is being booked.
    Variant protocoloEmImportacao;
    TXMLDocument XMLDocument1;
    procCTe_v200::TXMLCteProc DocXMLCTe;

    /// The last request as sent and the last reply as received.
    QString FXMLRequest;
    QString FXMLResponse;

private:
    void Arrange();
    /// Runs a platform operation with its buttons locked, and then refreshes the load's situation and the screen.
    void Opera(const std::function<void()>& operacao);
    void EnviaNota(const QString& envio, bool ultima);
    void GeraDestinatario(const cargas::Pessoa& destinatario);
    void GeraRemetente(const cargas::Pessoa& remetente);
    void GeraTransportadora(const cargas::Empresa& transportadora);
    void GeraVeiculo(const cargas::Veiculo& veiculo);
    void GeraVeiculos(const cargas::CargaIntegracao& carga);
    void HabilitaBotoes();
    /// Saves the document's PDF in the temporary folder, and gives its path.
    QString SalvaPDFDocumento(const Variant& id, Documento documento);
    void httpRioBeforeExecute(const QString& operacao, QString& pedido);
    void httpRioAfterExecute(const QString& operacao, const QString& resposta);
    void Q_ItemMultiCTeNewRecord(TDataSet&);
    void Q_RomaneioMultiCTeNewRecord(TDataSet&);
};

inline FormVar<TF_MultiCTe> F_MultiCTe;

/// A moment as the platform writes it, "dd/mm/yyyy hh:mm:ss", or its date alone; none when it cannot be read.
Variant MomentoDaPlataforma(const QString& texto, bool soData);
/// The one-letter situations that the screen keeps of the platform's CT-e and MDF-e.
QString SiglaSituacaoCTe(const QString& situacao);
QString SiglaSituacaoMDFe(const QString& situacao);

/// The request as the log keeps it: the text of its `Token` header left out, so that no API token is stored.
QString SemToken(const QString& pedido);
