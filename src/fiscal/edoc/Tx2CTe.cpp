/*
 * Builds a CT-e's Tx2 text from queries and checks its fields. Each row becomes an "incluir" line,
 * its fields and a "salvar" line of the same group. montarTx2CTe clears the list, takes the access
 * key from the header query, appends the groups in a fixed order and stores the text last, while
 * montarCabecalhoLoteCTe supplies the batch heading separately. validarTagsCTe runs the vehicle
 * and header queries itself and reports through the log, without touching the built text.
 */
#include "fiscal/edoc/Tx2CTe.h"

#include "fiscal/edoc/Tx2CTe.sql.h"

#include "fiscal/edoc/Tx2NFe.h"
#include "fiscal/edoc/VerificacoesConsole.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"

using sql = Tx2CTe_sql;

namespace {

/// One group for each row; `tipo` picks a row's pair of markers.
void adicionarGrupos(QStringList& lista, TDataSet& consulta, const std::function<QString(const TDataSet&)>& tipo)
{
    // The group's name is asked for once per row, so the two markers always match. A query without
    // rows adds nothing, not even an empty group.
    for (TDataSet& linha : consulta) {
        const QString grupo = tipo(linha);
        lista << "incluir" + grupo;
        adicionarCamposTx2(lista, linha);
        lista << "salvar" + grupo;
    }
}

void adicionarGrupos(QStringList& lista, const QString& consulta, int id_cte, const QString& grupo)
{
    auto linhas = CriaQuery(consulta, {{"id_cte", id_cte}});
    adicionarGrupos(lista, linhas, [&](const TDataSet&) { return grupo; });
}

/// A vehicle or a driver is described in its own group, or named in an observation.
void adicionarGruposOuObservacao(QStringList& lista, const QString& consulta, const NamedValues& parametros,
                                 const QString& grupo)
{
    auto linhas = CriaQuery(consulta, parametros);
    adicionarGrupos(lista, linhas,
                    [&](const TDataSet& linha) { return linha["XCAMPO_89"].IsNull() ? grupo : QString("ObsCont"); });
}

NamedValues veiculosDoCTe(int id_cte, OrdemVeiculos ordem)
{
    return {{"id_cte", id_cte}, {"tracao_primeiro", ordem == OrdemVeiculos::TracaoPrimeiro ? 1 : 0}};
}

void incluirVeiculosCTe(QStringList& lista, int id_cte, OrdemVeiculos ordem)
{
    adicionarGruposOuObservacao(lista, sql::Q_TagsCTeVeiculos, veiculosDoCTe(id_cte, ordem), "veic");
}

void incluirMotoristasCTe(QStringList& lista, int id_cte)
{
    adicionarGruposOuObservacao(lista, sql::Q_TagsCTeMotoristas, {{"id_cte", id_cte}}, "moto");
}

void incluirSeguroCTe(QStringList& lista, int id_cte)
{
    adicionarGrupos(lista, sql::Q_TagsCTeSeguro, id_cte, "seg");
}

void incluirMultimodalCTe(QStringList& lista, int id_cte)
{
    adicionarGrupos(lista, sql::Q_TagsCTeDocMultimodal, id_cte, "infCTeMultimodal");
}

void incluirDocumentosCTe(QStringList& lista, int id_cte)
{
    auto notas = CriaQuery(sql::Q_TagsCTeInfNFe, {{"id_cte", id_cte}});
    // MOD_605 picks the group row by row: Null gives InfNFe, any value gives InfNF, so one query's
    // rows can mix the two.
    adicionarGrupos(lista, notas, [](const TDataSet& linha) { return linha["MOD_605"].IsNull() ? "InfNFe" : "InfNF"; });
    adicionarGrupos(lista, sql::Q_TagsCTeInfOutros, id_cte, "InfOutros");
}

/// The issuer of the previous carriage's documents, once, around the keys of those documents.
void incluirDocAnteriorCTe(QStringList& lista, int id_cte)
{
    const auto emissor = CriaQuery(sql::Q_CTeDocAnteeriorEmissor, {{"id_cte", id_cte}});
    if (emissor.IsEmpty())
        return;
    // The opening waits for the empty test, so a CT-e without an issuer gets no markers. The
    // closing comes after the keys because they are nested in this group.
    lista << "incluiremiDocAnt";
    adicionarCamposTx2(lista, emissor);
    adicionarGrupos(lista, sql::Q_CteDocAnterior, id_cte, "idDocAntEle");
    lista << "salvaremiDocAnt";
}

void incluirComplementosCTe(QStringList& lista, int id_cte)
{
    for (TDataSet& complemento : CriaQuery(sql::Q_TagsCTeComplemento, {{"id_cte", id_cte}})) {
        lista << "incluirinfCTeComp";
        adicionarCamposTx2(lista, complemento);
        // Here the group closes before its components, which follow as compComp groups of their
        // own, unlike the keys in incluirDocAnteriorCTe.
        lista << "salvarinfCTeComp";
        // A Null id, or one not above zero, has no components to look up; the complement's own
        // lines are already written.
        const Variant id = complemento["ID_CTE_COMPLEMENTO"];
        if (id.IsNull() || id.AsFloat() <= 0)
            continue;
        auto componentes = CriaQuery(sql::Q_TagsCTeComplementoCompPrest, {{"id_cte_complemento", id}});
        adicionarGrupos(lista, componentes, [](const TDataSet&) { return "compComp"; });
    }
}

/// The taker's invoicing addresses; a taker without one is told in the log, and the line is written all the same.
void incluirEmailCTe(QStringList& lista, int id_cte, const LogCTe& log)
{
    QString enderecos;
    for (TDataSet& linha : CriaQuery(sql::Q_EnvEmail, {{"id_cte", id_cte}})) {
        const QString email = linha["EMAIL"].AsString().trimmed();
        const QString papel = linha["PAPEL"].AsString();
        if (!email.isEmpty()) {
            enderecos = enderecos.trimmed();
            enderecos += (enderecos.isEmpty() ? "" : ",") + email;
            continue;
        }
        log("Email não enviado ao " + papel, Color::Red);
        log("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"", Color::Red);
        log(papel + ": " + linha["ID_ENTIDADE"].AsString() + " - " + linha["NOME"].AsString(), Color::Red);
    }
    lista << "emaildestinatario=" + enderecos;
}

/// The hash of the technical responsible's CSRT, over the switch's value and the CT-e's key.
QString hashCSRT(int empresa, const QString& chave)
{
    // Any value but 1 gives an empty hash, which montarTx2CTe still passes to the header query as
    // its parameter.
    const Variant envia = BuscaCampo("TALVO_NFE.PARAMETROS", "ENVIA_HASH_RESP_TECNICO", "CODIGO_EMPRESA", empresa);
    if (envia.AsInteger() != 1)
        return {};
    return CodificaBase64Digitos(SHA1Hex(SHA1Texto(envia.AsString() + chave)).toLatin1());
}

} // namespace

void gravarTx2CTe(int id_cte, const QStringList& linhas)
{
    try {
        // A failure to store ends here, so the caller goes on with the lines it holds in memory.
        TQuery(sql::GravarTx2CTe).ExecSQL({{"TX2", TStringList(linhas).Text()}, {"id_cte", id_cte}});
    } catch (const std::exception&) {
    }
}

void montarTx2CTe(TCTe& cte, const LogCTe& log, OrdemVeiculos ordem)
{
    // Without this, a second call for the same object would append a second document to the first.
    cte.CTe.clear();
    const int empresa = BuscaCampo("TALVO_FIS.CTE", "CODIGO_EMPRESA", "ID_CTE", cte.id_cte).AsInteger();
    {
        const auto cabecalho =
            CriaQuery(sql::Q_TagsCTe, {{"id_cte", cte.id_cte}, {"hashCSRT", hashCSRT(empresa, cte.chave_acesso)}});
        // ID_3 is "CTe" followed by the 44 digits, so the cut skips three characters. A text of
        // three or fewer leaves a blank key, and the raise then leaves the list empty and nothing
        // stored.
        cte.chave_acesso = cabecalho["ID_3"].AsString().mid(3, 44);
        if (IsBlank(cte.chave_acesso))
            Raise("Atenção! A Chave de acesso não foi gerada corretamente!");
        cte.CTe << "incluirCTe";
        adicionarCamposTx2(cte.CTe, cabecalho);
        cte.CTe << "salvarCTe";
    }
    incluirDocumentosCTe(cte.CTe, cte.id_cte);
    adicionarGrupos(cte.CTe, sql::Q_TagsCTeCompPrest, cte.id_cte, "Comp");
    adicionarGrupos(cte.CTe, sql::Q_TagsCTeCarga, cte.id_cte, "infQ");
    incluirSeguroCTe(cte.CTe, cte.id_cte);
    incluirDocAnteriorCTe(cte.CTe, cte.id_cte);
    incluirMultimodalCTe(cte.CTe, cte.id_cte);
    incluirComplementosCTe(cte.CTe, cte.id_cte);
    adicionarGrupos(cte.CTe, sql::Q_TagsCTeValePedagio, cte.id_cte, "valePed");
    incluirVeiculosCTe(cte.CTe, cte.id_cte, ordem);
    incluirMotoristasCTe(cte.CTe, cte.id_cte);
    incluirEmailCTe(cte.CTe, cte.id_cte, log);
    gravarTx2CTe(cte.id_cte, cte.CTe);
}

double montarCabecalhoLoteCTe(TStringList& linhas, int empresa)
{
    // The number is drawn before the version is known, so version 4.00 uses one up too, though it
    // adds no lines. For "3.00" and lot 7 the lines are incluirenviCTe, idLote=7, versao=3.00 and
    // salvarenviCTe.
    const qint64 lote = ProximoSequencial("TALVO_FIS.SQ_CTE_NUMERO_LOTE");
    const QString versao = SelectValue(sql::VersaoCTeModal, {{"empresa", empresa}}).AsString();
    if (versao.trimmed() != "4.00")
        linhas << "incluirenviCTe"
               << "idLote=" + QString::number(lote) << "versao=" + versao << "salvarenviCTe";
    return static_cast<double>(lote);
}

namespace {

/// The fields that an ICMS group must have, with what is said of each one missing.
struct CampoIcms {
    const char* campo;
    const char* mensagem;
    bool zeroFalta = false;
};

// Each message starts with a dot because it is joined straight to the CT-e's number.
constexpr auto Base = ".O campo Base de Cálculo ICMS deverá ser preenchido.";
constexpr auto Aliquota = ".O campo Alíquota ICMS deverá ser preenchido.";
constexpr auto Valor = ".O campo Valor Imposto ICMS deverá ser preenchido.";

// Each key is a column of the header query that shows its group is in use; the group's fields are
// checked only when that column is not Null.
const std::vector<std::pair<QString, std::vector<CampoIcms>>> GruposIcms = {
    {"CST_609", {{"VBC_610", Base}, {"PICMS_611", Aliquota}, {"VICMS_612", Valor}}},
    {"CST_613",
     {{"PREDBC_614", ".O campo Alíquota Redução ICMS deverá ser preenchido.", true},
      {"VBC_615", Base},
      {"PICMS_616", Aliquota},
      {"VICMS_617", Valor}}},
    {"CST_619", {{"VBCSTRET_620", Base}, {"VICMSSTRET_621", Valor}, {"PICMSSTRET_622", Aliquota}}},
};

} // namespace

bool validarTagsCTe(const QString& numero, int id_cte, const LogCTe& log)
{
    bool valido = true;
    // The first error writes an empty line ahead of itself, so `valido` must be tested before it
    // is cleared. Errors do not stop the check: a CT-e with three of them gets all three logged in
    // one run.
    const auto erro = [&](const QString& texto) {
        if (valido)
            log({}, Color::Red);
        log("ERRO TAG CTe " + numero + texto, Color::Red);
        valido = false;
    };

    auto veiculos = CriaQuery(sql::Q_TagsCTeVeiculos, veiculosDoCTe(id_cte, OrdemVeiculos::ReboquesPrimeiro));
    // This goes to the log without `erro`, so by itself it leaves the result true.
    if (veiculos.IsEmpty())
        log("ERRO CTE: " + numero + ". É necessário informar um veículo.", Color::Black);
    for (TDataSet& veiculo : veiculos) {
        const QString placa = veiculo["PLACA_334"].AsString();
        // Six characters still pass: "999999" is accepted, "1000000" is reported.
        if (veiculo["CAPKG_336"].AsString().size() > 6)
            erro(".O campo Capacidade (KG) do Veículo " + placa + " ultrapassou 6 caracteres.");
        if (!ufValida(veiculo["UF_342"].AsString()))
            erro(".O campo UF Placa do Veículo " + placa + " está incorreto.");
        if (!ufValida(veiculo["UF_349"].AsString()))
            erro(".O campo UF do Proprietário do Veículo " + placa + " está incorreto.");
    }

    // Only the ICMS columns are read here, so the hash parameter is left empty.
    const auto cabecalho = CriaQuery(sql::Q_TagsCTe, {{"id_cte", id_cte}, {"hashCSRT", QString()}});
    for (const auto& [grupo, campos] : GruposIcms) {
        if (cabecalho[grupo].IsNull())
            continue;
        for (const CampoIcms& campo : campos) {
            const Variant valor = cabecalho[campo.campo];
            // A PREDBC_614 of "0.00" is reported as missing, while a VBC_615 of "0.00" passes,
            // because `zeroFalta` is set for the first alone.
            if (valor.IsNull() || (campo.zeroFalta && valor.AsString() == "0.00"))
                erro(campo.mensagem);
        }
    }
    return valido;
}
