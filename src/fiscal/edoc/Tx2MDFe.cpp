#include "fiscal/edoc/Tx2MDFe.h"

#include "fiscal/edoc/Tx2MDFe.sql.h"

#include "fiscal/edoc/Tx2NFe.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"

#include <QCryptographicHash>

using sql = Tx2MDFe_sql;

namespace {

/// The opening or closing word of a group: a group named in capitals has its words in capitals too.
QString marcador(const QString& verbo, const QString& grupo)
{
    return (grupo == grupo.toUpper() ? verbo.toUpper() : verbo) + grupo;
}

/// One group for each row of the query: the opening word, the row's fields, the closing word; `dentro` adds what
/// the row holds before it closes.
void adicionarGrupos(QStringList& lista, const QString& grupo, TDataSet& consulta,
                     const std::function<void(TDataSet&)>& dentro = {})
{
    for (TDataSet& linha : consulta) {
        lista << marcador("incluir", grupo);
        adicionarCamposTx2(lista, linha);
        if (dentro)
            dentro(linha);
        lista << marcador("salvar", grupo);
    }
}

/// The technical responsible's hash of the manifest: a SHA-1 of the company's CSRT identifier and the access key,
/// only when the company sends it.
QString hashCSRT(int id_mdfe)
{
    const auto csrt = CriaQuery(sql::ParametrosCSRT, {{"ID_MDFE", id_mdfe}});
    if (csrt.IsEmpty() || csrt["ENVIA_HASH_RESP_TECNICO"].AsInteger() != 1)
        return {};
    const QByteArray texto = (csrt["ID_CSRT_RESP_TECNICO"].AsString() + csrt["CHAVE_ACESSO"].AsString()).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(texto, QCryptographicHash::Sha1).toHex());
}

} // namespace

TDateTime dataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, int id_mdfe, const QString& ambiente)
{
    const auto mdfe = CriaQuery(sql::EmpresaModeloMDFe, {{"ID_MDFE", id_mdfe}});
    if (mdfe.IsEmpty())
        return EncodeDate(2021, 1, 1);
    const QString letra = ambiente.trimmed().isEmpty() ? QString("P") : ambiente.trimmed().left(1);
    return dataVigenciaNotaTecnica(codigo, mdfe["MODELO"].AsString(), letra, versao,
                                   static_cast<int>(mdfe["CODIGO_EMPRESA"].AsInteger()));
}

bool notaTecnicaVigente(const QString& codigo, double versao, int id_mdfe, const QString& ambiente)
{
    const TDateTime inicio = dataVigenciaNotaTecnicaMDFe(codigo, versao, id_mdfe, ambiente);
    return inicio > EncodeDate(2021, 1, 1) && inicio <= DataHoraServidor();
}

bool notaTecnica2021001Vigente(int id_mdfe, const QString& ambiente)
{
    return notaTecnicaVigente("2021.001", 1.01, id_mdfe, ambiente);
}

void gerarTx2MDFe(TMDFe& mdfe, double lote, const QString& ambiente)
{
    // A new text for each build: a build that fails leaves none of the previous manifest's lines in the record.
    mdfe.MDFe.clear();
    QStringList& lista = mdfe.MDFe;
    const Variant id = mdfe.id_mdfe;
    auto cabecalho = CriaQuery(sql::Q_TagsMDFe, {{"ID_MDFE", id}, {"hashCSRT", hashCSRT(mdfe.id_mdfe)}});
    mdfe.chave_acesso = cabecalho.IsEmpty() ? QString() : cabecalho["ID_3"].AsString().mid(4, 44);
    if (IsBlank(mdfe.chave_acesso))
        Raise("Atenção! A Chave de acesso não foi gerada corretamente!");
    lista << "incluirenviMDFe"
          << "idLote=" + QString::number(lote, 'f', 0) << "versao=3.00";
    adicionarCamposTx2(lista, cabecalho);
    lista << "salvarenviMDFe";

    const int nt2021001 = notaTecnica2021001Vigente(mdfe.id_mdfe, ambiente) ? 1 : 0;
    const int nt2021002 = notaTecnicaVigente("2021.002", 1.02, mdfe.id_mdfe, ambiente) ? 1 : 0;
    const int nt2022001 = notaTecnicaVigente("2022.001", 1, mdfe.id_mdfe, ambiente) ? 1 : 0;
    const auto grupo = [&](const QString& nome, const QString& consulta, std::vector<NamedValue> extras = {},
                           const std::function<void(TDataSet&)>& dentro = {}) {
        extras.push_back({"ID_MDFE", id});
        auto linhas = CriaQuery(consulta, extras);
        adicionarGrupos(lista, nome, linhas, dentro);
    };

    grupo("infMunCarrega", sql::Q_TagsMDFeMunicipioCarregamento);
    grupo("infPercurso", sql::Q_TagsMDFePercurso);
    grupo("infMunDescarga", sql::Q_TagsMunicipioDescarga, {}, [&](TDataSet& municipio) {
        const std::vector<NamedValue> codigo{{"CODIGO_MUNICIPIO_IBGE", municipio["CMUNDESCARGA_46"].Value()}};
        grupo("infCTe", sql::Q_TagsMDFeCTe, codigo);
        grupo("infCT", sql::Q_TagsMDFeCT, codigo);
        grupo("infNFe", sql::Q_TagsMDFeNFe, codigo);
        grupo("infNF", sql::Q_TagsMDFeNF, codigo);
    });
    grupo("lacres", sql::Q_TagsMDFeLacre);
    grupo("Rodo", sql::Q_TagsMDFeModalRodoviario, {{"NT_2021_001", nt2021001}});
    grupo("INFCIOT", sql::Q_TagsMDFeCiotRodoviario);
    grupo("condutor", sql::Q_TagsMDFeCondutor);
    grupo("veicReboque", sql::Q_TagsMDFeReboque);
    grupo("disp", sql::Q_TagsMDFeValePedagio, {{"NT_2021_001", nt2021001}});
    grupo("INFCONTRATANTE", sql::Q_TagsMDFeContratante, {{"NT_2022_001", nt2022001}});
    grupo("seg", sql::Q_TagsMDFeSeguro, {}, [&](TDataSet& seguro) {
        grupo("NAVER", sql::Q_TagsMDFeAverbacao, {{"ID_MDFE_SEGURO", seguro["ID_MDFE_SEGURO"].Value()}});
    });
    // Each payment's components and instalments follow it, before the next payment opens, and its instalments are
    // numbered from 001: a reader hangs a component or an instalment under the payment that is current, so that with
    // all payments first every component and instalment would land under the last one, and the first would have none.
    auto pagamentos = CriaQuery(
        sql::Q_TagsMDFeInfPag,
        {{"ID_MDFE", id}, {"NT_2021_001", nt2021001}, {"NT_2021_002", nt2021002}, {"NT_2022_001", nt2022001}});
    for (TDataSet& pagamento : pagamentos) {
        lista << "incluirinfPag";
        adicionarCamposTx2(lista, pagamento);
        lista << "salvarinfPag";
        const std::vector<NamedValue> chave{{"ID_MDFE_PAGAMENTO_FRETE", pagamento["ID_MDFE_PAGAMENTO_FRETE"].Value()}};
        grupo("Comp", sql::Q_TagsMDFeComp, chave);
        grupo("infPrazo", sql::Q_TagsMDFeInfPrazo, chave);
    }
    gravarTx2MDFe(mdfe);
}

void gravarTx2MDFe(const TMDFe& mdfe)
{
    try {
        ExecSQL(sql::GravarTx2MDFe, {{"TX2", TStringList(mdfe.MDFe).Text()}, {"ID_MDFE", mdfe.id_mdfe}});
    } catch (const std::exception&) {
        // The manifest goes from its lines; the stored copy is for the record, and a failure keeps the last one.
    }
}
