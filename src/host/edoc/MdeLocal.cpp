#include "host/edoc/MdeLocal.h"

#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/KitNFe.h"
#include "componentes/nfe/NFeUtils.h"
#include "host/database/EmbeddedDatabase.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/xml/Xml.h"

namespace {

const QString Situacao = "TALVO_FIS.PKG_MDE.CONSULTA_SITUACAO_NFE";
const QString Manifestacao = "TALVO_FIS.PKG_MDE.ENVIA_MANIFESTACAO_NFE";

Variant Argumento(const NamedValues& argumentos, const QString& nome)
{
    for (const NamedValue& argumento : argumentos)
        if (SameName(argumento.name, nome))
            return argumento.value;
    Raise("Falta o parâmetro " + nome + " na chamada à SEFAZ.");
}

} // namespace

MdeLocal::MdeLocal(const QMap<int, QString>& configuracoes)
{
    for (auto configuracao = configuracoes.cbegin(); configuracao != configuracoes.cend(); ++configuracao) {
        auto motor = std::make_shared<TKitNFe>();
        motor->LoadConfig(configuracao.value());
        motores.insert(configuracao.key(), std::move(motor));
    }
    EmbeddedDatabase::RegisterExternal(::Situacao, [this](NamedValues& argumentos) {
        return Variant(this->Situacao(Argumento(argumentos, "PN_COD_EMPRESA").AsInteger(),
                                      Argumento(argumentos, "PV_CHAVE").AsString()));
    });
    EmbeddedDatabase::RegisterExternal(Manifestacao, [this](NamedValues& argumentos) {
        return Variant(Manifesta(
            Argumento(argumentos, "PV_CODIGO_EMPRESA").AsInteger(),
            Argumento(argumentos, "PV_MANIFESTO_TIPO").AsInteger(), Argumento(argumentos, "PV_CHAVE").AsString(),
            Argumento(argumentos, "PV_JUSTIFICATIVA").AsString(), Argumento(argumentos, "PV_DELIMITADOR").AsString()));
    });
}

MdeLocal::~MdeLocal()
{
    EmbeddedDatabase::RegisterExternal(::Situacao, {});
    EmbeddedDatabase::RegisterExternal(Manifestacao, {});
}

TKitNFe& MdeLocal::Motor(int empresa)
{
    const auto motor = motores.constFind(empresa);
    if (motor == motores.cend())
        Raise("A empresa " + QString::number(empresa) + " não tem configuração de NF-e para consultar a SEFAZ.");
    return **motor;
}

QString MdeLocal::Situacao(int empresa, const QString& chave)
{
    const QString resposta = Motor(empresa).ConsultarNF(chave);
    const QString cStat = ExtrairValorTag("cStat", resposta);
    if (StatusAutorizado(cStat))
        return chave + "|AUTORIZADA";
    if (IsOneOf(cStat, {"101", "151", "155"}))
        return chave + "|CANCELADA";
    if (StatusDenegado(cStat))
        return chave + "|DENEGADA";
    return XmlUnescape(ExtrairValorTag("xMotivo", resposta));
}

QString MdeLocal::Manifesta(int empresa, int tipo, const QString& chave, const QString& justificativa,
                            const QString& delimitador)
{
    QString retorno;
    try {
        TKitNFe& motor = Motor(empresa);
        const QString agora = FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", Now());
        retorno = ExtrairElemento("retEvento", motor.EnviarManifestacaoDestinatario(tipo, chave, motor.CNPJ,
                                                                                    justificativa, agora, 1, {}, {}));
    } catch (const std::exception& falha) {
        return "EXCEPTION" + delimitador + QString::fromUtf8(falha.what());
    }
    const QString cStat = ExtrairValorTag("cStat", retorno);
    const QString motivo = XmlUnescape(ExtrairValorTag("xMotivo", retorno));
    if (cStat == "573")
        return "Duplicidade de evento";
    if (IsOneOf(cStat, {"135", "136"}))
        return QStringList{"AUTORIZADA", ExtrairValorTag("nProt", retorno), motivo}.join(delimitador);
    return QStringList{"REJEITADA", cStat, motivo}.join(delimitador);
}
