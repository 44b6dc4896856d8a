// The events of the delivery of a note, of its payment and of those who may fetch it.
#include "componentes/nfe/eventos/KitNFeEventos.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitDadosRelatorio.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/eventos/RegrasDeEvento.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QRegularExpression>

using namespace eventos;

namespace {

/// The image of a delivery is a file, or its Base64 text itself; the authority gets the digest of key and image. A
/// file is encoded as the kit encodes every image, in lines of 76 characters.
QString HashDaImagem(const QString& chave, const QString& imagem)
{
    const QString base64 = EhArquivo(imagem) ? CodificarBase64(ReadFile(imagem)) : imagem;
    return TKitGovUtils::HashSha1Base64(chave + base64);
}

/// An element that is left out when it has no value.
QString Opcional(const QString& tag, const QString& valor)
{
    return valor.isEmpty() ? QString() : MontarTag(tag, valor);
}

} // namespace

QString TKitNFeEventos::MontarEvento(const char* falha, const QString& modelo, const Cabecalho& cabecalho,
                                     const QStringList& proprios)
{
    return MontarEvento(falha, modelo, cabecalho, [&](const QString&) { return proprios; });
}

QString TKitNFeEventos::MontarEvento(const char* falha, const QString& modelo, const Cabecalho& cabecalho,
                                     const std::function<QStringList(const QString& dhEvento)>& proprios)
{
    return Montando(falha, DiretorioLogErro, [&] {
        // Read once: a blank date is the present moment, and the values that repeat it must name the same second.
        const QString dhEvento = DataHoraXml(cabecalho.dataHora, cabecalho.fuso);
        return Templates().Preenchido(modelo,
                                      QStringList{GerarIdEvento(tpEvento, cabecalho.chave, cabecalho.sequencia),
                                                  cabecalho.orgao, AmbienteToStr(Ambiente), Autor(), cabecalho.chave,
                                                  dhEvento, tpEvento, IntToStr(cabecalho.sequencia)} +
                                          proprios(dhEvento));
    });
}

QString TKitNFeEventos::EnviarComprovanteEntrega(const QString& chave, const QString& orgao, const QString& dataHora,
                                                 const QString& idLote, const QString& orgaoAutor,
                                                 const QString& dataHoraEntrega, const QString& versaoAplicativo,
                                                 const QString& tpAutor, const QString& fuso,
                                                 const QString& numDocIdent, const QString& nomeAssinante,
                                                 const QString& latitude, const QString& longitude,
                                                 const QString& imagem, int sequencia)
{
    tpEvento = "110130";
    const Cabecalho cabecalho{
        chave, orgao,    Orgaos::Estados,          &orgaoAutor,      sequencia,
        20,    dataHora, FusoOuPadrao(Trim(fuso)), &dataHoraEntrega, "Data/Hora da entrega inválida"};
    const Regras regras{DiretorioLogErro};
    regras.Conferir(cabecalho, CNPJ);
    regras.Exigir(!Trim(dataHoraEntrega).isEmpty(), "Favor preencher a Data da Entrega do Comprovante.");
    regras.Exigir(!Trim(numDocIdent).isEmpty(),
                  "Favor preencher o Documento de Identificação do assinante do comprovante de entrega.");
    regras.Exigir(numDocIdent.size() >= 2 && numDocIdent.size() <= 20,
                  "O Tamanho do campo Documento de Identificação do assinante deve ser de 2 a 20.");
    regras.Exigir(!Trim(nomeAssinante).isEmpty(), "Favor preencher o nome do assinante do comprovante de entrega.");
    regras.Exigir(nomeAssinante.size() >= 2 && nomeAssinante.size() <= 60,
                  "O Tamanho do campo Nome do assinante deve ser de 2 a 60.");
    regras.VersaoAplicativo(versaoAplicativo);
    regras.Exigir(!Trim(imagem).isEmpty(), "Favor preencher o caminho da imagem capturada do comprovante de entrega.");

    // The signer's name and document are free texts.
    const QString evento =
        MontarEvento("Um problema foi encontrado durante a geração do XML de envio comprovante entrega: \"%s\"",
                     "evento_enviocomprovanteentrega.xml", cabecalho, [&](const QString& dhEvento) {
                         return QStringList{orgaoAutor,
                                            tpAutor,
                                            versaoAplicativo,
                                            DataHoraXml(dataHoraEntrega, cabecalho.fuso),
                                            TratarCaracteresEspeciaisXml(numDocIdent),
                                            TratarCaracteresEspeciaisXml(nomeAssinante),
                                            Opcional("latGPS", latitude),
                                            Opcional("longGPS", longitude),
                                            HashDaImagem(chave, imagem),
                                            dhEvento};
                     });
    return EnviarComprovanteEntrega(idLote, AssinarEventos(evento));
}

QString TKitNFeEventos::EnviarComprovanteEntrega(const QString& idLote, const QString& xml)
{
    return EnviarAssinado(catalogo::ComprovanteEntrega, idLote, xml);
}

QString TKitNFeEventos::CancelarComprovanteEntrega(const QString& idLote, const QString& chave,
                                                   const QString& protocoloEvento, const QString& orgao,
                                                   const QString& dataHora, const QString& orgaoAutor,
                                                   const QString& versaoAplicativo, const QString& tpAutor,
                                                   const QString& fuso, int sequencia)
{
    tpEvento = "110131";
    const Cabecalho cabecalho{chave,     orgao, Orgaos::Estados, &orgaoAutor,
                              sequencia, 20,    dataHora,        FusoOuPadrao(Trim(fuso))};
    const Regras regras{DiretorioLogErro};
    regras.Conferir(cabecalho, CNPJ);
    regras.VersaoAplicativo(versaoAplicativo);
    regras.Exigir(protocoloEvento.size() == 15, "O Tamanho do campo Protocolo de autorização do evento de entrega "
                                                "deve conter exatamente 15 dígitos.");

    const QString evento = MontarEvento("Um problema foi encontrado durante a geração do XML de envio do cancelamento "
                                        "comprovante entrega: \"%s\"",
                                        "evento_cancelacomprovanteentrega.xml", cabecalho,
                                        {orgaoAutor, tpAutor, versaoAplicativo, protocoloEvento});
    return CancelarComprovanteEntrega(idLote, AssinarEventos(evento));
}

QString TKitNFeEventos::CancelarComprovanteEntrega(const QString& idLote, const QString& xml)
{
    return EnviarAssinado(catalogo::CancelamentoComprovanteEntrega, idLote, xml);
}

QString TKitNFeEventos::EnviarInsucessoEntrega(const QString& chave, const QString& orgao, const QString& dataHora,
                                               const QString& idLote, const QString& orgaoAutor,
                                               const QString& dataHoraTentativa, const QString& versaoAplicativo,
                                               const QString& fuso, const QString& numTentativa,
                                               const QString& latitude, const QString& longitude, const QString& imagem,
                                               const QString& tpMotivo, const QString& justMotivo, int sequencia)
{
    tpEvento = "110192";
    const Cabecalho cabecalho{
        chave, orgao,    Orgaos::SoNacional92,     &orgaoAutor,        sequencia,
        99,    dataHora, FusoOuPadrao(Trim(fuso)), &dataHoraTentativa, "Data/Hora da tentativa de entrega inválida"};
    const Regras regras{DiretorioLogErro};
    regras.Conferir(cabecalho, CNPJ);
    regras.Exigir(!Trim(dataHoraTentativa).isEmpty(), "Favor preencher a Data da tentativa de entrega.");
    regras.VersaoAplicativo(versaoAplicativo);
    regras.Exigir(!Trim(imagem).isEmpty(), "Favor preencher o caminho da imagem capturada da tentativa de entrega.");

    // The reason is a free text.
    const QString evento =
        MontarEvento("Um problema foi encontrado durante a geração do XML de envio insucesso na entrega: \"%s\"",
                     "evento_insucessoentrega.xml", cabecalho, [&](const QString& dhEvento) {
                         return QStringList{orgaoAutor,
                                            versaoAplicativo,
                                            DataHoraXml(dataHoraTentativa, cabecalho.fuso),
                                            Opcional("nTentativa", numTentativa),
                                            tpMotivo,
                                            Opcional("xJustMotivo", TratarCaracteresEspeciaisXml(justMotivo)),
                                            Opcional("latGPS", latitude),
                                            Opcional("longGPS", longitude),
                                            HashDaImagem(chave, imagem),
                                            dhEvento};
                     });
    return EnviarInsucessoEntrega(idLote, AssinarEventos(evento));
}

QString TKitNFeEventos::EnviarInsucessoEntrega(const QString& idLote, const QString& xml)
{
    return EnviarAssinado(catalogo::InsucessoEntrega, idLote, xml);
}

QString TKitNFeEventos::CancelarInsucessoEntrega(const QString& idLote, const QString& chave,
                                                 const QString& protocoloEvento, const QString& orgao,
                                                 const QString& orgaoAutor, const QString& versaoAplicativo,
                                                 const QString& dataHora, const QString& fuso, int sequencia)
{
    tpEvento = "110193";
    const Cabecalho cabecalho{chave, orgao,    Orgaos::SoNacional92,    &orgaoAutor, sequencia,
                              99,    dataHora, FusoOuPadrao(Trim(fuso))};
    const Regras regras{DiretorioLogErro};
    regras.Conferir(cabecalho, CNPJ);
    regras.VersaoAplicativo(versaoAplicativo);
    regras.Exigir(protocoloEvento.size() == 15, "O Tamanho do campo Protocolo de autorização do evento de insucesso "
                                                "na entrega deve conter exatamente 15 dígitos.");

    const QString evento =
        MontarEvento("Um problema foi encontrado durante a geração do XML de envio do cancelamento "
                     "de insucesso na entrega: \"%s\"",
                     "evento_cancelainsucessoentrega.xml", cabecalho, {orgaoAutor, versaoAplicativo, protocoloEvento});
    return CancelarInsucessoEntrega(idLote, AssinarEventos(evento));
}

QString TKitNFeEventos::CancelarInsucessoEntrega(const QString& idLote, const QString& xml)
{
    return EnviarAssinado(catalogo::CancelamentoInsucessoEntrega, idLote, xml);
}

QString TKitNFeEventos::EnviarConciliacaoFinanceira(const QString& chave, const QString& orgao,
                                                    const QString& versaoAplicativo, const QString& dataHora,
                                                    const QString& idLote, const QString& fuso, int sequencia,
                                                    const TPagamentoConciliacao& pagamento)
{
    tpEvento = "110750";
    const Cabecalho cabecalho{chave, orgao,    Orgaos::SoNacional92,    nullptr, sequencia,
                              99,    dataHora, FusoOuPadrao(Trim(fuso))};
    Regras{DiretorioLogErro}.Conferir(cabecalho, CNPJ);

    // Optional elements are left out when empty, required ones are written all the same. The values are free texts.
    const struct {
        const char* tag;
        const QString& valor;
        bool exigido;
    } campos[] = {
        {"indPag", pagamento.IndicadorPagamento, false},
        {"tPag", pagamento.TipoPagamento, true},
        {"xPag", pagamento.DescricaoPagamento, false},
        {"vPag", pagamento.ValorPagamento, true},
        {"dPag", pagamento.DataPagamento, true},
        {"CNPJPag", pagamento.CNPJPagamento, false},
        {"UFPag", pagamento.UFPagamento, false},
        {"CNPJIF", pagamento.CNPJInstituicaoFinanceira, false},
        {"tBand", pagamento.Bandeira, false},
        {"cAut", pagamento.NumeroAutorizacao, false},
        {"CNPJReceb", pagamento.CNPJRecebedor, false},
        {"UFReceb", pagamento.UFRecebedor, false},
    };
    QString detPag;
    for (const auto& campo : campos)
        if (campo.exigido || !campo.valor.isEmpty())
            detPag += MontarTag(campo.tag, TratarCaracteresEspeciaisXml(campo.valor));

    const QString evento =
        MontarEvento("Um problema foi encontrado durante a geração do XML de envio de Conciliação Financeira: \"%s\"",
                     "evento_conciliacaofinanceira.xml", cabecalho, {versaoAplicativo, detPag});
    return EnviarConciliacaoFinanceira(idLote, AssinarEventos(evento));
}

QString TKitNFeEventos::EnviarConciliacaoFinanceira(const QString& idLote, const QString& xml)
{
    return EnviarAssinado(catalogo::ConciliacaoFinanceira, idLote, xml);
}

QString TKitNFeEventos::CancelarConciliacaoFinanceira(const QString& chave, const QString& orgao,
                                                      const QString& versaoAplicativo, const QString& dataHora,
                                                      const QString& idLote, const QString& fuso, int sequencia,
                                                      const QString& protocoloEvento)
{
    tpEvento = "110751";
    const Cabecalho cabecalho{chave, orgao,    Orgaos::SoNacional92,    nullptr, sequencia,
                              99,    dataHora, FusoOuPadrao(Trim(fuso))};
    const Regras regras{DiretorioLogErro};
    regras.Conferir(cabecalho, CNPJ);
    regras.VersaoAplicativo(versaoAplicativo);
    regras.Exigir(protocoloEvento.size() == 15, "O Tamanho do campo Protocolo de autorização do evento de Conciliação "
                                                "Financeira deve conter exatamente 15 dígitos.");

    const QString evento =
        MontarEvento("Um problema foi encontrado durante a geração do XML de envio do Cancelamento "
                     "de Conciliação Financeira: \"%s\"",
                     "evento_cancelaconciliacaofinanceira.xml", cabecalho, {versaoAplicativo, protocoloEvento});
    return CancelarConciliacaoFinanceira(idLote, AssinarEventos(evento));
}

QString TKitNFeEventos::CancelarConciliacaoFinanceira(const QString& idLote, const QString& xml)
{
    return EnviarAssinado(catalogo::CancelamentoConciliacaoFinanceira, idLote, xml);
}

QString TKitNFeEventos::EnviarAtorInteressado(const QString& chave, const QString& orgao, const QString& dataHora,
                                              const QString& idLote, const QString& orgaoAutor,
                                              const QString& cnpjCpfAutorizado, const QString& tpAutor,
                                              const QString& tpAutorizacao, const QString& versaoAplicativo,
                                              int sequencia, const QString& fuso)
{
    tpEvento = "110150";
    const Cabecalho cabecalho{chave,     orgao, Orgaos::Estados, &orgaoAutor,
                              sequencia, 20,    dataHora,        FusoOuPadrao(Trim(fuso))};
    const Regras regras{DiretorioLogErro};
    regras.Conferir(cabecalho, CNPJ);
    regras.Exigir(!Trim(cnpjCpfAutorizado).isEmpty(), "Favor preencher CNPJ/CPF do Autorizado.");
    regras.Exigir(IsDigits(cnpjCpfAutorizado), "CNPJ/CPF do Autorizado deve conter apenas números.");
    regras.Exigir(cnpjCpfAutorizado.size() == 11 || cnpjCpfAutorizado.size() == 14,
                  "CNPJ do Autorizado deve conter 14 dígitos ou 11 dígitos quando for CPF.");

    const QString condicao =
        tpAutorizacao == "1"
            ? MontarTag("xCondUso", "O emitente ou destinatário da NF-e, declara que permite o transportador declarado "
                                    "no campo CNPJ/CPF deste evento a autorizar os transportadores subcontratados ou "
                                    "redespachados a terem acesso ao download da NF-e")
            : QString();
    QString evento = MontarEvento("Um problema foi encontrado durante a geração do XML de envio: \"%s\"",
                                  "evento_envioatorinteressado.xml", cabecalho,
                                  {orgaoAutor, tpAutor, versaoAplicativo,
                                   MontarTagCNPJCPF(VersaoManual == vm60, cnpjCpfAutorizado), tpAutorizacao, condicao});
    // A carrier may not hand on the right to fetch the note.
    if (tpAutor == "3") {
        const auto opcao = QRegularExpression::CaseInsensitiveOption;
        evento.remove(QRegularExpression("<tpAutorizacao>.*?</tpAutorizacao>", opcao));
        evento.remove(QRegularExpression("<xCondUso>.*?</xCondUso>", opcao));
    }
    return EnviarAtorInteressado(idLote, AssinarEventos(evento));
}

QString TKitNFeEventos::EnviarAtorInteressado(const QString& idLote, const QString& xml)
{
    return EnviarAssinado(catalogo::AtorInteressado, idLote, xml);
}
