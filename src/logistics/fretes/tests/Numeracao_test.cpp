// The freight bills' numbers are unique within their numbering, whatever writes them and in whatever order two
// connections write and end their work: the table's key decides, not a check before the write.
#include "testing/Database.h"

#include <rapidcheck/gtest.h>

#include <map>
#include <optional>

namespace {

struct Numeracao : DatabaseTest {
    /// One row of the model: its session while uncommitted (-1 once committed), company, numbering, series and number.
    struct Linha {
        int sessao;
        int empresa;
        int numeracao;
        QString serie;
        int numero;
        bool operator==(const Linha&) const = default;
    };
    struct Modelo {
        std::map<int, Linha> linhas;
        /// What each session's rollback gives back: a row that it changed, as it was, or none for one it inserted.
        std::map<int, std::map<int, std::optional<Linha>>> desfaz;
        std::map<int, bool> propria{{1, false}, {2, false}};

        bool Tomado(int numeracao, const QString& serie, int numero, int exceto) const
        {
            for (const auto& [id, l] : linhas)
                if (id != exceto && l.numeracao == numeracao && l.serie == serie && l.numero == numero)
                    return true;
            return false;
        }
        int NumeracaoDe(int empresa) const { return propria.at(empresa) ? empresa : 0; }
        void Encerra(int sessao, bool grava)
        {
            for (const auto& [id, antes] : desfaz[sessao]) {
                if (grava)
                    linhas[id].sessao = -1;
                else if (antes)
                    linhas[id] = *antes;
                else
                    linhas.erase(id);
            }
            desfaz[sessao].clear();
        }
    };

    static void Executa(Session& sessao, const QString& sql, std::vector<Binding> valores = {})
    {
        sessao.Prepare(sql)->Execute(valores);
    }
    /// Whether the key refused the write; any other failure fails the case.
    static bool Recusado(Session& sessao, const QString& sql, std::vector<Binding> valores)
    {
        try {
            Executa(sessao, sql, std::move(valores));
            return false;
        } catch (const EDatabaseError& e) {
            RC_ASSERT(e.Code() == 1);
            RC_ASSERT(e.Message().contains("UK_FRETE_CTRC_NUMERO"));
            return true;
        }
    }
    /// The rows as every session of the process sees them.
    std::map<int, std::tuple<int, QString, int>> NoBanco()
    {
        std::map<int, std::tuple<int, QString, int>> linhas;
        for (const QString& linha :
             SqlRows("SELECT ID_FRETE_CTRC, NUMERACAO, SERIE, NUMERO_CTRC FROM TALVO_PEC.FRETE_CTRC")) {
            const QStringList v = linha.split('|');
            linhas[v[0].toInt()] = {v[1].toInt(), v[2], v[3].toInt()};
        }
        return linhas;
    }
};

} // namespace

// Each step is (kind, session, company, series, number): an insert (kinds 0 and 1), a change of a bill's number, a
// commit, a rollback, or a company taking up or leaving its own numbering.
TEST_F(Numeracao, TwoConnectionsNeverLeaveOneNumberAndSeriesOnTwoBillsOfANumbering)
{
    using Passo = std::tuple<int, int, int, int, int>;
    const auto passo = rc::gen::tuple(rc::gen::inRange(0, 6), rc::gen::inRange(0, 2), rc::gen::inRange(1, 3),
                                      rc::gen::inRange(0, 2), rc::gen::inRange(1, 4));
    std::unique_ptr<Session> sessoes[] = {DatabaseSession().OpenAnother(), DatabaseSession().OpenAnother()};
    const bool ok = rc::check([&] {
        const auto passos = *rc::gen::container<std::vector<Passo>>(passo);
        for (auto& s : sessoes)
            if (s->InTransaction())
                s->Rollback();
        Sql("DELETE FROM TALVO_PEC.FRETE_CTRC");
        Sql("UPDATE TALVO_VEN.PARAMETROS SET CONTROLA_CTRC_EMPRESA = 0, UTILIZA_CTE = 0");
        for (auto& s : sessoes)
            s->Begin();
        Modelo modelo;
        int proximo = 1;
        for (const auto& [tipo, s, empresa, serieIndice, numero] : passos) {
            Session& sessao = *sessoes[s];
            const QString serie = serieIndice == 0 ? "U" : "1";
            if (tipo <= 1) {
                const int id = proximo++;
                const int numeracao = modelo.NumeracaoDe(empresa);
                const bool esperado = modelo.Tomado(numeracao, serie, numero, 0);
                RC_ASSERT(
                    Recusado(sessao,
                             "INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE) "
                             "VALUES (:ID, :EMPRESA, :NUMERO, :SERIE)",
                             {{"ID", id}, {"EMPRESA", empresa}, {"NUMERO", numero}, {"SERIE", serie}}) == esperado);
                if (!esperado) {
                    modelo.linhas[id] = {s, empresa, numeracao, serie, numero};
                    modelo.desfaz[s][id] = std::nullopt;
                }
            } else if (tipo == 2) {
                // The first committed bill takes the number; it moves to the numbering that its company has now.
                const auto alvo =
                    std::ranges::find_if(modelo.linhas, [](const auto& l) { return l.second.sessao < 0; });
                if (alvo == modelo.linhas.end())
                    continue;
                const auto [id, antes] = *alvo;
                const int numeracao = modelo.NumeracaoDe(antes.empresa);
                const bool mesmo = antes.numero == numero;
                const Linha depois{s, antes.empresa, mesmo ? antes.numeracao : numeracao, antes.serie, numero};
                const bool esperado = !mesmo && modelo.Tomado(depois.numeracao, depois.serie, numero, id);
                RC_ASSERT(Recusado(sessao,
                                   "UPDATE TALVO_PEC.FRETE_CTRC SET NUMERO_CTRC = :NUMERO WHERE ID_FRETE_CTRC = :ID",
                                   {{"ID", id}, {"NUMERO", numero}}) == esperado);
                if (!esperado) {
                    modelo.linhas[id] = depois;
                    modelo.desfaz[s][id] = antes;
                }
            } else if (tipo == 3 || tipo == 4) {
                tipo == 3 ? sessao.Commit() : sessao.Rollback();
                modelo.Encerra(s, tipo == 3);
                sessao.Begin();
            } else {
                const bool propria = numero % 2 == 1;
                Sql("UPDATE TALVO_VEN.PARAMETROS SET CONTROLA_CTRC_EMPRESA = :P WHERE CODIGO_EMPRESA = :E",
                    {{"P", propria ? 1 : 0}, {"E", empresa}});
                modelo.propria[empresa] = propria;
            }
            std::map<int, std::tuple<int, QString, int>> esperadas;
            for (const auto& [id, l] : modelo.linhas)
                esperadas[id] = {l.numeracao, l.serie, l.numero};
            RC_ASSERT(NoBanco() == esperadas);
        }
    });
    EXPECT_TRUE(ok);
}
