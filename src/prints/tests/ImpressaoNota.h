// A print test on the invoiced-notes browser: load list 1 invoiced (order 7 with two instalments, order 8 with one,
// company 1 whose last number is 1520), the browser open on it, and the layout under test configured by its export
// name and reached as the library reaches it.
#pragma once

#include "prints/NotaSaidaLayouts.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

#include "frame/Library.h"

#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/Screen.h"

#include <map>

using RotinaNota = void (*)(FormVar<TF_Nota_Faturada>&);

class ImpressaoNota : public ScreenTest {
public:
    ImpressaoNota(const QString& exportacao, RotinaNota rotina)
    {
        Rotinas()[exportacao] = rotina;
        FindExport = Exportado;
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = '" + exportacao + "', CONTROLA_FORMULARIO = 0");
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
    }
    ~ImpressaoNota() override { FindExport = nullptr; }

    /// Makes one more layout reachable by its export name, for a test that compares layouts.
    void AdicionaRotina(const QString& exportacao, RotinaNota rotina) { Rotinas()[exportacao] = rotina; }

    TF_Nota_Faturada& Notas()
    {
        auto& notas = Open(F_Nota_Faturada);
        notas.AbreRomaneio(1);
        return notas;
    }

    /// On a controlled form the user types the first number and confirms it; company 1 last printed 1520.
    void DigitaPrimeiroNumero(const QString& numero)
    {
        user.ExpectInput("Número da Nota", numero);
        user.Expect("A última Nota de Saída impressa foi a 1520.\nConfirma a Impressão da Nota de número: " + numero +
                        "?",
                    Answer::Yes);
    }

    void Imprime(TF_Nota_Faturada& notas, std::initializer_list<RowOf> marcadas)
    {
        user.PickRows(notas.DBGrid1, marcadas);
        user.Click(notas.b_imprime_nota);
    }

    /// A column of the invoice of the order.
    Variant Nota(int pedido, const QString& coluna)
    {
        return SelectValue("SELECT " + coluna +
                           " FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = " + QString::number(pedido));
    }

    QStringList Titulos(int pedido)
    {
        QStringList numeros;
        for (const Variant& numero :
             SelectColumn("SELECT T.NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T, "
                          "TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_TITULO_RECEBER = "
                          "T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = " +
                          QString::number(pedido) + " ORDER BY T.NUMERO_TITULO"))
            numeros << numero.AsString();
        return numeros;
    }

    qint64 Sequencia(int empresa = 1)
    {
        return SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = " +
                           QString::number(empresa))
            .AsInteger();
    }

    /// Gives the customer of the test orders a state made only of blanks, on the customer and on its entity.
    void ClienteSemEstado()
    {
        Sql("UPDATE TALVO_FIN.CLIENTE SET UF = '  ' WHERE CODIGO_CLIENTE = 107");
        Sql("UPDATE TALVO_VEN.ENTIDADE SET UF = '  ' WHERE ID_ENTIDADE = "
            "(SELECT ID_ENTIDADE FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 107)");
    }

    /// Gives the order's invoice `linhas` product rows in all.
    void ComLinhas(int pedido, int linhas)
    {
        Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA FROM "
            "TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = " +
            QString::number(pedido) + ")");
        for (int i = 0; i < linhas; ++i)
            Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SAIDA (SEQUENCIAL_ITEM_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
                "SEQUENCIAL_PRODUTO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO_LIQUIDO, "
                "VALOR_UNITARIO, TOTAL_ITEM) SELECT TALVO_MAT.SQ_ITEM_NOTA_SAIDA.NEXTVAL, SEQUENCIAL_NOTA_SAIDA, 1, "
                "'000', 'KG', 1, 10, 2, 20 FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = " +
                QString::number(pedido));
    }

private:
    static std::map<QString, RotinaNota>& Rotinas()
    {
        static std::map<QString, RotinaNota> rotinas;
        return rotinas;
    }

    /// The export as the library's table gives it: the address of the browser's form variable, passed on.
    static void* Exportado(const QString& name, const std::type_info& signature)
    {
        using Exportacao = void(FormVar<TF_Nota_Faturada>*);
        if (signature != typeid(Exportacao) || !Rotinas().count(name))
            return nullptr;
        atual = Rotinas()[name];
        return reinterpret_cast<void*>(static_cast<Exportacao*>([](FormVar<TF_Nota_Faturada>* form) { atual(*form); }));
    }

    static inline RotinaNota atual = nullptr;
};
