// A search of the incoming-invoice list over five thousand notes of one company, with all the list's joins, against
// the same statement opened on the bare session and read to the last cell: what the list adds must stay small.
#include "platform/core/Errors.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "testing/Benchmark.h"
#include "testing/Database.h"

namespace {

constexpr int Notas = 5'000;

// Open, divergent, with warnings, awaiting analysis and analysed, of the two suppliers, entered in the last 50 days.
constexpr char NotasDaEmpresa[] = R"(
BEGIN
    FOR I IN 1..5000 LOOP
        INSERT INTO TALVO_MAT.NOTA_ENTRADA
               (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_FORNECEDOR, NOTA_ENTRADA,
                SERIE, ESPECIE, ID_MODELO_DOCUMENTO_EFD, DATA_EMISSAO, DATA_ENTRADA, SITUACAO, ORIGEM, CODIGO_INDICE,
                TOTAL_PRODUTOS, VALOR_TOTAL, SENHA, CONFERIDA, IMPORTADA)
        VALUES (300000 + I, 1, 1, 401 + MOD(I, 2), 20000 + I, '1', 'NF', 1, TRUNC(SYSDATE) - MOD(I, 50) - 1,
                TRUNC(SYSDATE) - MOD(I, 50), SUBSTR('ADVOL', MOD(I, 5) + 1, 1), 'M', 1, 100 + MOD(I, 900),
                100 + MOD(I, 900), 50000 + I, 'N', 0);
    END LOOP;
END;
/)";

class Lista {
public:
    Lista()
    {
        banco.SqlScript(NotasDaEmpresa);
        lista = &F_Nota_Entrada_Novo.Create();
        lista->Show();
        Application::ProcessMessages();
        texto = lista->MainTable.SQL();
        parametros = lista->MainTable.Params();
        Confere(lista->MainTable.RecordCount());
    }
    ~Lista() { F_Nota_Entrada_Novo.Free(); }

    void Pesquisa()
    {
        lista->B_LocalizaClick();
        Application::ProcessMessages();
        Confere(lista->grd_NotasEntrada.RowCount());
    }

    void LeDireto()
    {
        const ResultSet linhas = banco.DatabaseSession().Prepare(texto)->Query(parametros);
        qsizetype lidas = 0;
        for (const Variant& celula : linhas.cells)
            lidas += celula.IsNull() ? 0 : 1;
        if (lidas == 0)
            Raise("The bare session read nothing.");
        Confere(static_cast<int>(linhas.cells.size() / linhas.columns.size()));
    }

private:
    static void Confere(int linhas)
    {
        // The sample company's own seven listed notes come with them.
        if (linhas != Notas + 7)
            Raise(QString("The list shows %1 notes.").arg(linhas));
    }

    SampleDatabase banco;
    TF_Nota_Entrada_Novo* lista = nullptr;
    QString texto;
    std::vector<Binding> parametros;
};

double Mede()
{
    Lista lista;
    return Ratio([&] { lista.Pesquisa(); }, [&] { lista.LeDireto(); }, 3);
}

const Benchmark pesquisa{"incoming_list_search", 3, Mede};

} // namespace
