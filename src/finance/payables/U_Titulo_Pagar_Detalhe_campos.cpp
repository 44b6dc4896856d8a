// The rules that run as the focus leaves each field of the title's header and "Documento" tab.
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

namespace {

/// The title's number with the characters that bank files refuse made plain: accents dropped, signs made ".".
QString LimpaNumero(const QString& numero)
{
    static const QString sinais = "$@^`~ª´º";
    static const QList<std::pair<QString, QChar>> letras{
        {"ÀÁÂÃÄ", 'A'}, {"ÈÉÊË", 'E'}, {"ÌÍÎÏ", 'I'}, {"ÒÓÔÕÖ", 'O'}, {"ÙÚÛÜ", 'U'},
        {"àáâãä", 'a'}, {"èéêë", 'e'}, {"ìíîï", 'i'}, {"òóôõö", 'o'}, {"ùúûü", 'u'},
    };
    QString limpo;
    for (QChar c : numero) {
        if (sinais.contains(c))
            c = '.';
        for (const auto& [acentuadas, letra] : letras)
            if (acentuadas.contains(c))
                c = letra;
        limpo += c;
    }
    return limpo;
}

} // namespace

void TF_Titulo_Pagar_Detalhe::LigaCampos()
{
    DBEdit20.OnExit = [this] {
        if (DBEdit20.Text().trimmed().isEmpty() || !Editando())
            return;
        VerificaEmpresaPermitida(MainTable["CODIGO_EMPRESA"].Value(), DBEdit20);
        AplicaLocalCobrancaUsuario();
        MainTable["RAZAO_SOCIAL_EMPRESA"] =
            BuscaCampo("TALVO_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", MainTable["CODIGO_EMPRESA"].Value())
                .AsString();
    };
    DBEdit13.OnExit = [this] {
        if (DBEdit13.Text().trimmed().isEmpty() || !Editando())
            return;
        VerificaEmpresaPermitida(MainTable["CODIGO_EMPRESA_LOCAL"].Value(), DBEdit13);
        MainTable["RAZAO_SOCIAL_LOCAL"] =
            BuscaCampo("TALVO_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", MainTable["CODIGO_EMPRESA_LOCAL"].Value())
                .AsString();
    };
    DBEdit15.OnExit = [this] {
        if (!Editando())
            return;
        const Variant descricao =
            DBEdit15.Text().trimmed().isEmpty()
                ? Variant()
                : SelectValue(sql::EspeciePermitida,
                              {{"CODIGO", DBEdit15.Text().trimmed()}, {"USUARIO", Trim(UsuarioBanco()).toUpper()}});
        if (descricao.IsNull()) {
            DBEdit15.SetText("");
            MainTable["CODIGO_ESPECIE"].Clear();
            MainTable["DESCRICAO_ESPECIE_TITULO"].Clear();
            Refuse("Espécie de título não permitida para o usuário! Por favor, verifique!", DBEdit15, Msg::Information);
        }
        MainTable["DESCRICAO_ESPECIE_TITULO"] = descricao;
    };
    DBEdit1.OnExit = [this] {
        if (Editando())
            MainTable["NUMERO_TITULO"] = LimpaNumero(DBEdit1.Text());
    };
    DBEdit2.OnExit = [this] {
        if (DBEdit2.Text().trimmed().isEmpty() || !Editando())
            return;
        auto fornecedor = CriaQuery(sql::FornecedorAtivo, {{"CODIGO", MainTable["CODIGO_FORNECEDOR"].Value()}});
        if (fornecedor.IsEmpty()) {
            MainTable["RAZAO_SOCIAL_FORNECEDOR"].Clear();
            return;
        }
        MainTable["RAZAO_SOCIAL_FORNECEDOR"] = fornecedor["RAZAO_SOCIAL"].Value();
        MainTable["CGC_FORNECEDOR"] = fornecedor["CGC"].Value();
        MainTable["TIPO_PESSOA_FORNECEDOR"] = fornecedor["TIPO_PESSOA"].Value();
        if (!fornecedor["ID_ENTIDADE"].IsNull() && !EntidadeAtiva(fornecedor["ID_ENTIDADE"].Value()))
            Refuse("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   Msg::Error);
        if (fornecedor["SITUACAO"].AsString() == "B")
            Refuse("Não é possível realizar esta operação com um fornecedor bloqueado", DBEdit2, Msg::Warning,
                   "Fornecedor bloqueado");
    };
    DBDateEdit2.OnExit = [this] {
        if (DBDateEdit3.CanFocus() && MainTable["DATA_VENCIMENTO"].IsNull() &&
            !MainTable["DATA_VENCIMENTO_ORIGINAL"].IsNull())
            MainTable["DATA_VENCIMENTO"] = MainTable["DATA_VENCIMENTO_ORIGINAL"].Value();
    };
    DBDateEdit3.OnExit = [this] {
        if (MainTable["DATA_VENCIMENTO"].IsNull())
            Refuse("Atenção! Informe a data de vencimento! ", DBDateEdit3, Msg::Information);
        if (!MainTable["DATA_DESCONTO"].IsNull() &&
            MainTable["DATA_DESCONTO"].AsDateTime() > MainTable["DATA_VENCIMENTO"].AsDateTime())
            VerificaDataDesconto(false);
    };
    DBDateEdit4.OnExit = [this] { VerificaDataDesconto(true); };
    DBEdit8.OnExit = [this] { VerificaDataDesconto(true); };
    DBEdit9.OnExit = [this] { Calcula_Valor_Liquido(); };
    DBEdit10.OnExit = [this] {
        if (!DBEdit10.Text().trimmed().isEmpty() && Editando())
            MainTable["NOME_BANCO"] =
                BuscaCampo("TALVO_FIN.BANCO", "Nome", "Codigo_Banco", MainTable["CODIGO_BANCO"].Value()).AsString();
    };
}

void TF_Titulo_Pagar_Detalhe::VerificaDataDesconto(bool recalcula)
{
    if (!MainTable["DATA_VENCIMENTO"].IsNull() && !MainTable["DATA_DESCONTO"].IsNull() &&
        MainTable["DATA_VENCIMENTO"].AsDateTime() < MainTable["DATA_DESCONTO"].AsDateTime()) {
        Inform("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!");
        MainTable["DATA_DESCONTO"].Clear();
        if (DBDateEdit4.CanFocus())
            DBDateEdit4.SetFocus();
    }
    if (recalcula)
        Calcula_Valor_Liquido();
}
