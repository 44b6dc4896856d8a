#include "fiscal/edoc/U_eDoc_estrada.h"

#include "fiscal/edoc/EmailMotor.h"
#include "fiscal/edoc/RetornoSefaz.h"
#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/U_eDoc.sql.h"

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/print/PrintSystem.h"

using sql = U_eDoc_sql;

namespace {

/// The engine in the normal mode while a note registered in EPEC is transmitted, whatever the console's mode.
class ModoNormal {
public:
    explicit ModoNormal(TKitNFe& kit) : kit(kit), anterior(kit.ModoOperacao) { kit.ModoOperacao = moNormal; }
    ~ModoNormal() { kit.ModoOperacao = anterior; }
    ModoNormal(const ModoNormal&) = delete;
    ModoNormal& operator=(const ModoNormal&) = delete;

private:
    TKitNFe& kit;
    TModoOperacao anterior;
};

/// The local engine's way: the engine asks the authority, and its mode is the console's.
class EstradaMotor : public EstradaComum {
public:
    EstradaMotor(TF_eDoc_Nativo& console, TKitNFe& kit) : EstradaComum(console), nativo(console), kit(kit) {}

    QString AtualizarStatus() override
    {
        console.btnAtualiza.SetEnabled(false);
        console.exibirLog("Consultando Status do Serviço...");
        // The normal service in the normal mode, whatever mode the user chose, then the state's contingency service;
        // a service that is stopped or cannot be asked says so in its label.
        verificarStatusNFe();
        // With the certificate expired the button stays disabled; in EPEC the timer stops.
        if (!(DataHoraServidor() > kit.GetVencimentoCertificado()))
            console.TimerAtualizaStatus.SetEnabled(kit.ModoOperacao != moEPEC);
        console.RichProgresso.Clear();
        return ModoOperacaoToStr(kit.ModoOperacao);
    }

    /// As the console opens on notes: the engine's environment and both services' status, a service that cannot be
    /// asked saying so in its label.
    void verificarStatusNFe()
    {
        mostrarAmbiente();
        {
            ModoNormal normal(kit);
            MostraStatusServico(console.lblSefaz, [this] { return kit.StatusDoServico(); });
        }
        consultarContingencia();
    }

    void mostrarAmbiente() { console.lblAmbiente.SetCaption(kit.Ambiente == akProducao ? "Produção" : "Homologação"); }

    /// The contingency service of the engine's state, in `lblScan`; the engine's mode is the user's again after it.
    void consultarContingencia()
    {
        namespace svc = ServicosContingencia;
        ModoNormal normal(kit);
        if (svc::Atende(svc::NFeSvcAN, kit.UF()))
            kit.ModoOperacao = moSVCAN;
        else if (svc::Atende(svc::NFeSvcRS, kit.UF()))
            kit.ModoOperacao = moSVCRS;
        MostraStatusServico(console.lblScan, [this] { return kit.StatusDoServico(); });
    }

    void AlterarModo(const QString& descricao) override
    {
        const QString d = descricao.toUpper();
        kit.ModoOperacao = d == "SVC-AN" ? moSVCAN : d == "SVC-RS" ? moSVCRS : d == "EPEC" ? moEPEC : moNormal;
    }

    /// The company's report model, or the engine's portrait one when the company names none.
    const QString& ModeloDanfe()
    {
        if (nativo.Caminho_RTM.isEmpty())
            nativo.Caminho_RTM = kit.DiretorioTemplates() + "Danfe/retrato.rtm";
        return nativo.Caminho_RTM;
    }

    void Danfe(TDataSet& nota, const QString& arquivo) override
    {
        kit.ExportarDanfe("1", nota["ARQUIVO_NFE"].AsString(), ModeloDanfe(), 1, arquivo, false);
    }

    /// The engine's DANFE on the default printer.
    bool ImprimirDanfe(TDataSet& nota) override
    {
        const PrintTally folhas;
        kit.ImprimirDanfe("1", nota["ARQUIVO_NFE"].AsString(), ModeloDanfe(), {});
        return folhas.Printed() > 0;
    }

    /// A note authorised or cancelled mailed again, with every step in the log.
    void reenviarEmailNFe(const TDataSet& nota)
    {
        TStringList xml;
        xml.SetText(nota["ARQUIVO_NFE"].AsString());
        enviarEmailNFe(nota["CHAVE_ACESSO"].AsString(), true, xml, nota["CODIGO_EMPRESA"].AsInteger(),
                       nota["NOME_DEST"].AsString(), nota["NUMERO_DOCUMENTO"].AsString(),
                       nota["ID_ENTIDADE_DEST"].AsInteger());
    }

    void enviarEpecCompleto(TQuery& notas)
    {
        QString lote;
        for (; !notas.Eof(); notas.Next())
            lote += notas["ARQUIVO_NFE"].AsString();
        const QString envio = kit.EnviarNF("1", lote, false);
        TRetornoManager recebido;
        lerRetornoEnvio(envio, recebido);
        console.servidor.validaException(envio);
        console.exibirLog("Processando retorno...");
        if (recebido.situacao != "103")
            return;
        TRetornoRecibo recibo;
        lerRetornoRecibo(kit.ConsultarRecibo(recebido.recibo), notas.RecordCount(), recibo);
        for (TRetornoManager& entrada : recibo.protNFe) {
            if (!notas.Locate({{"CHAVE_ACESSO", entrada.chaveAcesso}}))
                continue;
            const int id = notas["ID_NOTA_FISCAL"].AsInteger();
            if (!recebido.recibo.isEmpty())
                gravarReciboNFe(id, recebido.recibo);
            entrada.XML.SetText(notas["ARQUIVO_NFE"].AsString());
            TRetornoManager resultado = interpretarRetornoNFe(id, entrada, console.formaEmissaoAtual().descricao);
            processarRetornoNFe(resultado, true);
            exibirRetorno(resultado, "NFe");
        }
    }

private:
    /// The batch converted, signed and sent as batch "1", and the authority's reply read.
    TRetornoManager transmitir(const QStringList& lote)
    {
        const QString xml = kit.AssinarNota(kit.ConverterLoteParaXml(textoParaConversor(lote), lkTXTDataSet, pl_009));
        const QString envio = kit.EnviarNF("1", xml, false);
        TRetornoManager recebido;
        lerRetornoEnvio(envio, recebido);
        console.servidor.validaException(envio);
        console.exibirLog("Processando retorno...");
        return recebido;
    }

    /// The processed XML that the engine left for the note, stored; false when there is none.
    bool gravarXmlArquivo(int id, const QString& chave)
    {
        const QString arquivo = kit.DiretorioXmlDestinatario() + chave + "-nfe.xml";
        if (chave.isEmpty() || !FileExists(arquivo))
            return false;
        gravarXmlNFe(id, ReadTextFile(arquivo, Encoding::Utf8));
        return true;
    }

    void enviarLoteNFe(TQuery& selecao) override
    {
        console.exibirLog("Montando lote de envio NFe...");
        QStringList lote;
        const NotasDoLote notas = montarLoteNFe(selecao, lote);
        console.exibirLog("Enviando Lote...aguardando retorno da SEFAZ");
        const TRetornoManager recebido = transmitir(lote);

        // A batch refused at reception has no receipt to ask about: its notes stay in processing.
        if (IsBlank(recebido.recibo)) {
            console.exibirLog("Código " + recebido.situacao + "  " + recebido.descricaoSituacao, Color::Red);
        } else {
            TRetornoRecibo recibo;
            lerRetornoRecibo(kit.ConsultarRecibo(recebido.recibo), static_cast<int>(notas.size()), recibo);
            for (auto nota = notas.cbegin(); nota != notas.cend(); ++nota) {
                gravarReciboNFe(nota.value(), recebido.recibo);
                gravarXmlArquivo(nota.value(), nota.key());
            }
            if (recibo.cStat == "104") {
                const QString modo = console.formaEmissaoAtual().descricao;
                for (const TRetornoManager& entrada : recibo.protNFe) {
                    if (!notas.contains(entrada.chaveAcesso))
                        continue;
                    TRetornoManager resultado = interpretarRetornoNFe(notas.value(entrada.chaveAcesso), entrada, modo);
                    processarRetornoNFe(resultado, true);
                    exibirRetorno(resultado, "NFe");
                }
            } else {
                console.exibirLog(recibo.xMotivo);
            }
        }
        enviarEmailsAutorizadas();
    }

    /// One note registered in EPEC, transmitted at once in the normal way; a second EPEC answer is not re-sent.
    TRetornoManager enviarNFeSincrono(int id)
    {
        console.exibirLog("Envio NFe...");
        setarSituacaoNFeProcessamento(id);
        TNFe nota;
        nota.id_nota = id;
        gerarTx2NFe(nota, contexto());
        QStringList lote = nota.NFe;
        lote << "ignorarmodo=true";
        console.exibirLog("Enviando NFe...aguardando retorno da SEFAZ");
        const ModoNormal normal(kit);
        const TRetornoManager recebido = transmitir(lote);
        TRetornoManager resultado = recebido;
        if (recebido.situacao != "103") {
            resultado = completarRetornoManager(recebido, id);
            exibirRetorno(resultado, "NFe");
            return resultado;
        }
        TRetornoRecibo recibo;
        lerRetornoRecibo(kit.ConsultarRecibo(recebido.recibo), 1, recibo);
        for (TRetornoManager& entrada : recibo.protNFe) {
            if (entrada.chaveAcesso.isEmpty())
                continue;
            if (!recebido.recibo.isEmpty())
                gravarReciboNFe(id, recebido.recibo);
            if (gravarXmlArquivo(id, entrada.chaveAcesso))
                entrada.XML.SetText(xmlGravado(id));
            resultado = interpretarRetornoNFe(id, entrada, console.formaEmissaoAtual().descricao);
            processarRetornoNFe(resultado, false);
            exibirRetorno(resultado, "NFe");
        }
        return resultado;
    }

    void reenviarEPEC(const TRetornoManager& retorno) override
    {
        enviarNFeSincrono(static_cast<int>(retorno.id_documento));
    }

    QString xmlCancelamento(const TRetornoManager& retorno) override { return retorno.xmlDestinatario; }

    /// The engines print nothing themselves: the line only records the preference in the stored text.
    QString impressoraTx2() override
    {
        const TQuery& preferencia = console.Q_UsuarioPreferencias;
        if (!preferencia.Active() || preferencia.IsEmpty())
            return {};
        const int uso = preferencia["UTILIZA_IMPRESSAO_EDOC"].AsInteger();
        return uso == 0 || uso == 1 ? QString() : preferencia["IMPRESSORA"].AsString();
    }

    bool resolverPorRecibo(TQuery& selecao) override
    {
        selecao.First();
        if (selecao.IsEmpty() || selecao["NUMERO_RECIBO"].IsNull() || selecao["SITUACAO"].AsString() != "P")
            return false;
        auto mesmoRecibo = CriaQuery(sql::NotasDoRecibo, {{"P_RECIBO", selecao["NUMERO_RECIBO"]}});
        const int quantidade = mesmoRecibo["QTDE_NFE"].AsInteger();
        if (quantidade <= 1)
            return false;
        TRetornoRecibo recibo;
        lerRetornoRecibo(kit.ConsultarRecibo(selecao["NUMERO_RECIBO"].AsString()), quantidade, recibo);
        if (recibo.cStat != "104" ||
            !Confirm("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?"))
            return false;
        for (const TRetornoManager& entrada : recibo.protNFe) {
            if (!mesmoRecibo.Locate({{"CHAVE_ACESSO", entrada.chaveAcesso}}) ||
                mesmoRecibo["SITUACAO"].AsString() != "P")
                continue;
            const int id = mesmoRecibo["ID_NOTA_FISCAL"].AsInteger();
            resolverNFe(completarRetornoManager(entrada, id));
            if (mesmoRecibo["ARQUIVO_NFE"].AsString().trimmed().isEmpty())
                gravarXmlArquivo(id, entrada.chaveAcesso);
        }
        return true;
    }

    void resolverNota(TDataSet& nota) override
    {
        const int id = nota["ID_NOTA_FISCAL"].AsInteger();
        const QString chave = nota["CHAVE_ACESSO"].AsString();
        try {
            console.exibirLog("Consultando NFe ...");
            resolverNFe(consultarSituacaoNFe(chave, id));
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        }
        if (xmlGravado(id).trimmed().isEmpty())
            gravarXmlArquivo(id, chave);
    }

    TRetornoManager consultarSituacaoNFe(const QString& chave, int id)
    {
        return lerRetornoConsultaChave(kit.ConsultarNF(chave), chave, id);
    }

    /// An answer that is not final leaves the note in processing until one is.
    void resolverNFe(TRetornoManager retorno)
    {
        try {
            static const QStringList pendentes = {"P", "", "REGISTRADA", "ENVIADA", "RECEBIDA"};
            if (pendentes.contains(retorno.situacao)) {
                console.exibirLog("Setando parâmetros ...");
                console.exibirLog("Resolvendo NFe...");
            }
            console.exibirLog("Processando retorno...");
            processarRetornoNFe(retorno, true);
            exibirRetorno(retorno, "NFe");
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        }
    }

    /// After a send, each note of the selection that is now authorised is mailed to its recipient, without a word
    /// in the log.
    void enviarEmailsAutorizadas()
    {
        TQuery& selecao = console.selecionarNFe();
        for (TDataSet& nota : selecao) {
            if (nota["SITUACAO"].AsString() != "A")
                continue;
            TStringList xml;
            xml.SetText(nota["ARQUIVO_NFE"].AsString());
            enviarEmailNFe(nota["CHAVE_ACESSO"].AsString(), false, xml, nota["CODIGO_EMPRESA"].AsInteger(),
                           nota["NOME_DEST"].AsString(), nota["NUMERO_DOCUMENTO"].AsString(),
                           nota["ID_ENTIDADE_DEST"].AsInteger());
        }
    }

    /// The DANFE as PDF and the XML, to each invoicing address of the recipient.
    void enviarEmailNFe(const QString& nome, bool logar, const TStringList& xml, int empresa,
                        const QString& destinatario, const QString& numero, int entidade)
    {
        try {
            if (logar) {
                console.exibirLog("Configurando envio de email...");
                console.exibirLog("Carregando parâmetros...");
            }
            auto enderecos = CriaQuery(sql::Q_email, {{"ID_ENTIDADE", entidade}, {"CODIGO_EMPRESA", empresa}});
            if (enderecos.IsEmpty()) {
                if (logar)
                    console.exibirLog("Não  existe email cadastrado para destinatário: " + destinatario +
                                          ", nota :" + numero,
                                      Color::Red);
                // Without an address there is nobody to draw the DANFE for.
                return;
            }
            const QString base = TempFolder() + SafeFileName(nome);
            const QString pdf = base + ".pdf";
            const QString arquivoXml = base + ".xml";
            WriteTextFile(arquivoXml, xml.Text(), Encoding::Utf8);
            kit.ExportarDanfe("1", xml.Text(), ModeloDanfe(), 1, pdf, false);
            const QString assunto = "NOTA FISCAL ELETRÔNICA : " + numero;
            const QString mensagem = "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica";
            for (TDataSet& endereco : enderecos) {
                if (logar)
                    console.exibirLog("Enviando email...");
                ConfigurarEmailMotor(kit.EmailSettings, endereco, assunto, mensagem);
                kit.EnviarNotaDestinatarioAnexos(pdf, arquivoXml);
                if (logar) {
                    console.exibirLog("Recuperando retorno...");
                    console.exibirLog("! Nota: " + numero + " ! Destinatário :" + destinatario, Color::Green);
                }
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            console.habilitarBotoes(true, true);
            if (logar)
                console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
        }
    }

    TF_eDoc_Nativo& nativo;
    TKitNFe& kit;
};

} // namespace

std::unique_ptr<EstradaNFe> criarEstradaMotor(TF_eDoc_Nativo& console, TKitNFe& kit)
{
    return std::make_unique<EstradaMotor>(console, kit);
}

void TF_eDoc_Nativo::verificarStatusNFe()
{
    static_cast<EstradaMotor&>(Estrada()).verificarStatusNFe();
    modosDaAba(AbaEdoc::NFe);
}

void TF_eDoc_Nativo::enviar_nfeEpec_completo(TQuery& q_notas)
{
    try {
        static_cast<EstradaMotor&>(Estrada()).enviarEpecCompleto(q_notas);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        throw Exception(QString::fromUtf8(erro.what()));
    }
}

void TF_eDoc_Nativo::enviarEmailNFe(const TDataSet& nota)
{
    static_cast<EstradaMotor&>(Estrada()).reenviarEmailNFe(nota);
}
