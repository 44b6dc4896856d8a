// Views with named accessors of the contracts that the freight screen fills and reads, for the elements that
// it touches. A view holds no object: the tree belongs to its root. Transcribed from the tables by a script.
#pragma once

#include "services/wire/Typed.h"

namespace cargas {

/// Any result envelope: the outcome of a call around its payload.
class Retorno : public wire::Typed<Retorno> {
public:
    // Null because an envelope has no single contract: its name varies with the payload. The other
    // views in this header name theirs.
    static constexpr const char* Key = nullptr;
    using Typed::Typed;

    // The number is cast to int, so a value beyond an int's range would not survive. This view
    // offers getters without setters, since an envelope is something that a call returns.
    int Get_CodigoMensagem() const { return int(Number("CodigoMensagem")); }
    // The date is given as the text of the element, not parsed; a caller that compares or sorts
    // dates has to convert it first.
    QString Get_DataRetorno() const { return Text("DataRetorno"); }
    QString Get_Mensagem() const { return Text("Mensagem"); }
    // A plain bool has no third state for a missing element, and this view has no Stored_ method
    // to ask about one.
    bool Get_Status() const { return Flag("Status"); }
    /// The payload as its envelope holds it.
    const wire::Value& Get_Objeto() const { return Raw().Get("Objeto"); }
    /// The payload, a contract or a list of contracts, under its view.
    template <class View>
    View Objeto() const
    {
        // The caller chooses the view, and nothing here compares it with the contract that the
        // payload really has. For example, Objeto<Protocolos>() reads the payload through the
        // names in Protocolos. The view that is returned points into the envelope's tree, so the
        // envelope must outlive it.
        return View(Child("Objeto"));
    }
    // For a payload that is a list, where Objeto is for a single contract. The vector is a new one
    // made by this call, so items added to the list later don't appear in it, while its views
    // still refer to the tree.
    template <class View>
    std::vector<View> Itens() const
    {
        return Items<View>("Objeto");
    }
};

/// ObjetosDeValor.Localidade
class Localidade : public wire::Typed<Localidade> {
public:
    // Stands first among the contract views because Endereco returns a Localidade by value from
    // inline methods and needs the whole class by then. New views follow the same rule: the
    // contained one before its container.
    static constexpr const char* Key = "ObjetosDeValor.Localidade";
    using Typed::Typed;

    QString Get_Descricao() const { return Text("Descricao"); }
    // The setters of all these views are const because they change the tree and not the view, so a
    // const view does not protect the data. They return the view type, which lets calls be
    // chained: Set_Descricao(a).Set_IBGE(b). To keep the result of a chain that began on a
    // temporary view, copy the view and don't hold the reference.
    const Localidade& Set_Descricao(const QString& value) const { return Set("Descricao", value); }
    bool Stored_Descricao() const { return IsStored("Descricao"); }
    // An int has no value that means "absent", so a 0 alone does not tell whether the element was
    // there; Stored_IBGE is the separate question.
    int Get_IBGE() const { return int(Number("IBGE")); }
    const Localidade& Set_IBGE(int value) const { return Set("IBGE", value); }
    bool Stored_IBGE() const { return IsStored("IBGE"); }
};

/// Embarcador.Localidade.Endereco
class Endereco : public wire::Typed<Endereco> {
public:
    // Needs Localidade above it, and must itself come before Pessoa and Empresa, which both
    // contain an address.
    static constexpr const char* Key = "Embarcador.Localidade.Endereco";
    using Typed::Typed;

    QString Get_Bairro() const { return Text("Bairro"); }
    const Endereco& Set_Bairro(const QString& value) const { return Set("Bairro", value); }
    bool Stored_Bairro() const { return IsStored("Bairro"); }
    // Kept as text because postal codes can begin with zeros: 01000000 read as a number would
    // become 1000000.
    QString Get_CEP() const { return Text("CEP"); }
    const Endereco& Set_CEP(const QString& value) const { return Set("CEP", value); }
    bool Stored_CEP() const { return IsStored("CEP"); }
    // Get_ goes through Child and Make_ through Writable, so reading uses the first and filling
    // uses the second. The same pair serves the other nested contracts in this header.
    Localidade Get_Cidade() const { return Localidade(Child("Cidade")); }
    // Returns a view of the nested city inside this address, so setters called on it change the
    // address's own tree: Make_Cidade().Set_IBGE(n) needs no step to put the city back.
    Localidade Make_Cidade() const { return Localidade(&Writable().Make("Cidade")); }
    bool Stored_Cidade() const { return IsStored("Cidade"); }
    QString Get_InscricaoEstadual() const { return Text("InscricaoEstadual"); }
    const Endereco& Set_InscricaoEstadual(const QString& value) const { return Set("InscricaoEstadual", value); }
    bool Stored_InscricaoEstadual() const { return IsStored("InscricaoEstadual"); }
    QString Get_Logradouro() const { return Text("Logradouro"); }
    const Endereco& Set_Logradouro(const QString& value) const { return Set("Logradouro", value); }
    bool Stored_Logradouro() const { return IsStored("Logradouro"); }
    // A text and not a number, so a house number such as "12A" fits.
    QString Get_Numero() const { return Text("Numero"); }
    const Endereco& Set_Numero(const QString& value) const { return Set("Numero", value); }
    bool Stored_Numero() const { return IsStored("Numero"); }
};

/// Embarcador.Pessoas.Pessoa
class Pessoa : public wire::Typed<Pessoa> {
public:
    // Serves as both Remetente and Destinatario of a CargaIntegracao. The two are separate
    // elements there, so filling one leaves the other as it was.
    static constexpr const char* Key = "Embarcador.Pessoas.Pessoa";
    using Typed::Typed;

    bool Get_AtualizarEnderecoPessoa() const { return Flag("AtualizarEnderecoPessoa"); }
    // This setter takes a bool alone, and C++ turns a string literal into true: passing "false" in
    // quotes would set the flag. Pass true or false. The same holds for the other bool setters
    // below.
    const Pessoa& Set_AtualizarEnderecoPessoa(bool value) const { return Set("AtualizarEnderecoPessoa", value); }
    bool Stored_AtualizarEnderecoPessoa() const { return IsStored("AtualizarEnderecoPessoa"); }
    // One text for either kind of number. As text it keeps leading zeros, and the 14 digits of a
    // CNPJ would not fit an int.
    QString Get_CPFCNPJ() const { return Text("CPFCNPJ"); }
    const Pessoa& Set_CPFCNPJ(const QString& value) const { return Set("CPFCNPJ", value); }
    bool Stored_CPFCNPJ() const { return IsStored("CPFCNPJ"); }
    // False may mean that the element says so or that there is no flag to read; ask
    // Stored_ClienteExterior where the difference matters.
    bool Get_ClienteExterior() const { return Flag("ClienteExterior"); }
    const Pessoa& Set_ClienteExterior(bool value) const { return Set("ClienteExterior", value); }
    bool Stored_ClienteExterior() const { return IsStored("ClienteExterior"); }
    int Get_CodigoAtividade() const { return int(Number("CodigoAtividade")); }
    const Pessoa& Set_CodigoAtividade(int value) const { return Set("CodigoAtividade", value); }
    bool Stored_CodigoAtividade() const { return IsStored("CodigoAtividade"); }
    Endereco Get_Endereco() const { return Endereco(Child("Endereco")); }
    // The address belongs to this person: the view that is returned writes into this person's
    // tree, not into an address shared with others.
    Endereco Make_Endereco() const { return Endereco(&Writable().Make("Endereco")); }
    bool Stored_Endereco() const { return IsStored("Endereco"); }
    QString Get_NomeFantasia() const { return Text("NomeFantasia"); }
    const Pessoa& Set_NomeFantasia(const QString& value) const { return Set("NomeFantasia", value); }
    bool Stored_NomeFantasia() const { return IsStored("NomeFantasia"); }
    QString Get_NumeroCartaoCIOT() const { return Text("NumeroCartaoCIOT"); }
    const Pessoa& Set_NumeroCartaoCIOT(const QString& value) const { return Set("NumeroCartaoCIOT", value); }
    bool Stored_NumeroCartaoCIOT() const { return IsStored("NumeroCartaoCIOT"); }
    QString Get_RGIE() const { return Text("RGIE"); }
    const Pessoa& Set_RGIE(const QString& value) const { return Set("RGIE", value); }
    bool Stored_RGIE() const { return IsStored("RGIE"); }
    QString Get_RazaoSocial() const { return Text("RazaoSocial"); }
    const Pessoa& Set_RazaoSocial(const QString& value) const { return Set("RazaoSocial", value); }
    bool Stored_RazaoSocial() const { return IsStored("RazaoSocial"); }
    // Enumerated elements are read by the name of their value. The getter never gives the
    // position, so code that sets by position should still compare by name when it reads.
    QString Get_TipoPessoa() const { return ValueName("TipoPessoa"); }
    // Goes through SetName, unlike plain texts, which go through Set. An enumerated element added
    // to these views needs SetName here too, or the text would take the path of an ordinary
    // string.
    const Pessoa& Set_TipoPessoa(const QString& value) const { return SetName("TipoPessoa", value); }
    // The int overload means a position in the enumeration, not a code from the service or a
    // database. Which overload runs depends on the argument's type alone: 1 is a position, while a
    // QString "1" is looked on as a name.
    const Pessoa& Set_TipoPessoa(int position) const { return Set("TipoPessoa", position); }
    bool Stored_TipoPessoa() const { return IsStored("TipoPessoa"); }
};

/// Embarcador.Pessoas.Empresa
class Empresa : public wire::Typed<Empresa> {
public:
    // A company is its own contract and not a Pessoa: it has CNPJ where Pessoa has CPFCNPJ, and
    // the two views can't stand in for each other although both hold an Endereco.
    static constexpr const char* Key = "Embarcador.Pessoas.Empresa";
    using Typed::Typed;

    QString Get_CNPJ() const { return Text("CNPJ"); }
    const Empresa& Set_CNPJ(const QString& value) const { return Set("CNPJ", value); }
    bool Stored_CNPJ() const { return IsStored("CNPJ"); }
    Endereco Get_Endereco() const { return Endereco(Child("Endereco")); }
    // Fills the same Endereco view as Pessoa does, so one function that takes an Endereco can
    // write both addresses.
    Endereco Make_Endereco() const { return Endereco(&Writable().Make("Endereco")); }
    bool Stored_Endereco() const { return IsStored("Endereco"); }
    // Read as a bool, with the same limit as the other flags: false does not show whether the
    // element was present.
    bool Get_LiberacaoParaPagamentoAutomatico() const { return Flag("LiberacaoParaPagamentoAutomatico"); }
    const Empresa& Set_LiberacaoParaPagamentoAutomatico(bool value) const
    {
        return Set("LiberacaoParaPagamentoAutomatico", value);
    }
    bool Stored_LiberacaoParaPagamentoAutomatico() const { return IsStored("LiberacaoParaPagamentoAutomatico"); }
    QString Get_NomeFantasia() const { return Text("NomeFantasia"); }
    const Empresa& Set_NomeFantasia(const QString& value) const { return Set("NomeFantasia", value); }
    bool Stored_NomeFantasia() const { return IsStored("NomeFantasia"); }
    // The element is "RNTRC" here and "RNTC" in Veiculo. The names are part of the contracts, so
    // the two spellings must stay different.
    QString Get_RNTRC() const { return Text("RNTRC"); }
    const Empresa& Set_RNTRC(const QString& value) const { return Set("RNTRC", value); }
    bool Stored_RNTRC() const { return IsStored("RNTRC"); }
    QString Get_RazaoSocial() const { return Text("RazaoSocial"); }
    const Empresa& Set_RazaoSocial(const QString& value) const { return Set("RazaoSocial", value); }
    bool Stored_RazaoSocial() const { return IsStored("RazaoSocial"); }
};

/// Embarcador.Filial.Filial
class Filial : public wire::Typed<Filial> {
public:
    // The view exposes a single element; the branch is referred to by its integration code, not
    // described.
    static constexpr const char* Key = "Embarcador.Filial.Filial";
    using Typed::Typed;

    QString Get_CodigoIntegracao() const { return Text("CodigoIntegracao"); }
    const Filial& Set_CodigoIntegracao(const QString& value) const { return Set("CodigoIntegracao", value); }
    bool Stored_CodigoIntegracao() const { return IsStored("CodigoIntegracao"); }
};

/// Embarcador.Carga.TipoOperacao
class TipoOperacao : public wire::Typed<TipoOperacao> {
public:
    // Has the same two elements as TipoCargaEmbarcador, yet the keys differ and so do the C++
    // types, so the compiler refuses one where the other is expected.
    static constexpr const char* Key = "Embarcador.Carga.TipoOperacao";
    using Typed::Typed;

    QString Get_CodigoIntegracao() const { return Text("CodigoIntegracao"); }
    const TipoOperacao& Set_CodigoIntegracao(const QString& value) const { return Set("CodigoIntegracao", value); }
    bool Stored_CodigoIntegracao() const { return IsStored("CodigoIntegracao"); }
    QString Get_Descricao() const { return Text("Descricao"); }
    const TipoOperacao& Set_Descricao(const QString& value) const { return Set("Descricao", value); }
    bool Stored_Descricao() const { return IsStored("Descricao"); }
};

/// Embarcador.Carga.TipoCargaEmbarcador
class TipoCargaEmbarcador : public wire::Typed<TipoCargaEmbarcador> {
public:
    // CargaIntegracao has a member of the same name as this class. That works because the
    // accessors there are called Get_, Make_ and Stored_ and so don't hide the type.
    static constexpr const char* Key = "Embarcador.Carga.TipoCargaEmbarcador";
    using Typed::Typed;

    QString Get_CodigoIntegracao() const { return Text("CodigoIntegracao"); }
    const TipoCargaEmbarcador& Set_CodigoIntegracao(const QString& value) const
    {
        return Set("CodigoIntegracao", value);
    }
    bool Stored_CodigoIntegracao() const { return IsStored("CodigoIntegracao"); }
    QString Get_Descricao() const { return Text("Descricao"); }
    const TipoCargaEmbarcador& Set_Descricao(const QString& value) const { return Set("Descricao", value); }
    bool Stored_Descricao() const { return IsStored("Descricao"); }
};

/// Embarcador.Carga.ModeloVeicular
class ModeloVeicular : public wire::Typed<ModeloVeicular> {
public:
    // Must precede both Veiculo and CargaIntegracao, as each of them returns this view from inline
    // methods.
    static constexpr const char* Key = "Embarcador.Carga.ModeloVeicular";
    using Typed::Typed;

    QString Get_CodigoIntegracao() const { return Text("CodigoIntegracao"); }
    const ModeloVeicular& Set_CodigoIntegracao(const QString& value) const { return Set("CodigoIntegracao", value); }
    bool Stored_CodigoIntegracao() const { return IsStored("CodigoIntegracao"); }
    QString Get_Descricao() const { return Text("Descricao"); }
    const ModeloVeicular& Set_Descricao(const QString& value) const { return Set("Descricao", value); }
    bool Stored_Descricao() const { return IsStored("Descricao"); }
    QString Get_TipoModeloVeicular() const { return ValueName("TipoModeloVeicular"); }
    // Takes the value's name and passes it to SetName; the overload below takes a position and
    // passes it to Set. The two must not be mixed up in a change: a position turned into text
    // would be treated as a name.
    const ModeloVeicular& Set_TipoModeloVeicular(const QString& value) const
    {
        return SetName("TipoModeloVeicular", value);
    }
    const ModeloVeicular& Set_TipoModeloVeicular(int position) const { return Set("TipoModeloVeicular", position); }
    bool Stored_TipoModeloVeicular() const { return IsStored("TipoModeloVeicular"); }
};

/// Embarcador.Frota.Veiculo
class Veiculo : public wire::Typed<Veiculo> {
public:
    // A vehicle contains vehicles: the trailers in Reboques have this same view. The class can
    // refer to itself because the bodies of its methods are compiled once the whole class is
    // known.
    static constexpr const char* Key = "Embarcador.Frota.Veiculo";
    using Typed::Typed;

    bool Get_Ativo() const { return Flag("Ativo"); }
    const Veiculo& Set_Ativo(bool value) const { return Set("Ativo", value); }
    bool Stored_Ativo() const { return IsStored("Ativo"); }
    int Get_CapacidadeKG() const { return int(Number("CapacidadeKG")); }
    // A fraction is lost before the call begins, since C++ converts the argument to int: 1500.7
    // becomes 1500. Round first where that matters.
    const Veiculo& Set_CapacidadeKG(int value) const { return Set("CapacidadeKG", value); }
    bool Stored_CapacidadeKG() const { return IsStored("CapacidadeKG"); }
    // The load has a ModeloVeicular too. They are two elements in two places of the tree, and
    // setting one does not set the other.
    ModeloVeicular Get_ModeloVeicular() const { return ModeloVeicular(Child("ModeloVeicular")); }
    ModeloVeicular Make_ModeloVeicular() const { return ModeloVeicular(&Writable().Make("ModeloVeicular")); }
    bool Stored_ModeloVeicular() const { return IsStored("ModeloVeicular"); }
    QString Get_Placa() const { return Text("Placa"); }
    const Veiculo& Set_Placa(const QString& value) const { return Set("Placa", value); }
    bool Stored_Placa() const { return IsStored("Placa"); }
    // The element name has no second R, unlike RNTRC in Empresa.
    QString Get_RNTC() const { return Text("RNTC"); }
    const Veiculo& Set_RNTC(const QString& value) const { return Set("RNTC", value); }
    bool Stored_RNTC() const { return IsStored("RNTC"); }
    // The vector is built anew on each call, so keep the result in a variable when looping over
    // it. Its size does not follow trailers added later; call again after Add_Reboques.
    std::vector<Veiculo> Get_Reboques() const { return Items<Veiculo>("Reboques"); }
    // Appends an item to the list and returns a view of it, ready to be filled. Two calls add two
    // trailers, so keep the view instead of calling again for the next field:
    // Add_Reboques().Set_Placa(a) followed by Add_Reboques().Set_UF(b) spreads one trailer over
    // two items.
    Veiculo Add_Reboques() const { return Veiculo(&Writable().Append("Reboques")); }
    // Sets the list as a whole, where Add_Reboques extends it. The list is taken by value and then
    // moved on: a caller that passes a variable pays for a copy unless it uses std::move, after
    // which the variable should not be read.
    const Veiculo& Set_Reboques(wire::List items) const { return Set("Reboques", std::move(items)); }
    bool Stored_Reboques() const { return IsStored("Reboques"); }
    QString Get_Renavam() const { return Text("Renavam"); }
    const Veiculo& Set_Renavam(const QString& value) const { return Set("Renavam", value); }
    bool Stored_Renavam() const { return IsStored("Renavam"); }
    // This and the three enumerated elements after it follow one pattern: read by name, set by
    // name or by position. Positions belong to their own enumeration, so one for TipoCarroceria
    // means nothing for TipoRodado.
    QString Get_TipoCarroceria() const { return ValueName("TipoCarroceria"); }
    const Veiculo& Set_TipoCarroceria(const QString& value) const { return SetName("TipoCarroceria", value); }
    const Veiculo& Set_TipoCarroceria(int position) const { return Set("TipoCarroceria", position); }
    bool Stored_TipoCarroceria() const { return IsStored("TipoCarroceria"); }
    // The name lies so close to TipoVeiculo and TipoRodado that a wrong setter would compile
    // without a warning: all of them take a QString or an int.
    QString Get_TipoPropriedadeVeiculo() const { return ValueName("TipoPropriedadeVeiculo"); }
    const Veiculo& Set_TipoPropriedadeVeiculo(const QString& value) const
    {
        return SetName("TipoPropriedadeVeiculo", value);
    }
    const Veiculo& Set_TipoPropriedadeVeiculo(int position) const { return Set("TipoPropriedadeVeiculo", position); }
    bool Stored_TipoPropriedadeVeiculo() const { return IsStored("TipoPropriedadeVeiculo"); }
    QString Get_TipoRodado() const { return ValueName("TipoRodado"); }
    const Veiculo& Set_TipoRodado(const QString& value) const { return SetName("TipoRodado", value); }
    const Veiculo& Set_TipoRodado(int position) const { return Set("TipoRodado", position); }
    bool Stored_TipoRodado() const { return IsStored("TipoRodado"); }
    QString Get_TipoVeiculo() const { return ValueName("TipoVeiculo"); }
    const Veiculo& Set_TipoVeiculo(const QString& value) const { return SetName("TipoVeiculo", value); }
    const Veiculo& Set_TipoVeiculo(int position) const { return Set("TipoVeiculo", position); }
    bool Stored_TipoVeiculo() const { return IsStored("TipoVeiculo"); }
    // Plain text, not an enumeration, although it is short: it is set through Set, and there is no
    // overload for a position.
    QString Get_UF() const { return Text("UF"); }
    const Veiculo& Set_UF(const QString& value) const { return Set("UF", value); }
    bool Stored_UF() const { return IsStored("UF"); }
};

/// Embarcador.Carga.Motorista
class Motorista : public wire::Typed<Motorista> {
public:
    // The CPF is the one element of the driver that this view offers. It is text, so that a number
    // that starts with zero keeps all of its digits.
    static constexpr const char* Key = "Embarcador.Carga.Motorista";
    using Typed::Typed;

    QString Get_CPF() const { return Text("CPF"); }
    const Motorista& Set_CPF(const QString& value) const { return Set("CPF", value); }
    bool Stored_CPF() const { return IsStored("CPF"); }
};

/// Embarcador.Pedido.Produto
class Produto : public wire::Typed<Produto> {
public:
    // Measures, weights, quantity and price share one pattern: read as text, set from a double or
    // from text. No numeric getter exists, so arithmetic on a value that was read needs a
    // conversion by the caller.
    static constexpr const char* Key = "Embarcador.Pedido.Produto";
    using Typed::Typed;

    QString Get_Altura() const { return Text("Altura"); }
    // For a value that is already a double. Binary fractions can't hold most decimals exactly, 0.1
    // among them, so the text overload suits values whose written digits matter.
    const Produto& Set_Altura(double value) const { return Set("Altura", value); }
    // Passes the text on without checking that it is a number; the caller sees to its form. An int
    // argument does not come here, as C++ converts it to double for the overload above.
    const Produto& Set_Altura(const QString& text) const { return Set("Altura", text); }
    bool Stored_Altura() const { return IsStored("Altura"); }
    QString Get_CodigoGrupoProduto() const { return Text("CodigoGrupoProduto"); }
    // The product's group is given by two flat texts, code and description, not by a nested
    // contract, so they have to be set one by one and kept in step by the caller.
    const Produto& Set_CodigoGrupoProduto(const QString& value) const { return Set("CodigoGrupoProduto", value); }
    bool Stored_CodigoGrupoProduto() const { return IsStored("CodigoGrupoProduto"); }
    QString Get_CodigoProduto() const { return Text("CodigoProduto"); }
    const Produto& Set_CodigoProduto(const QString& value) const { return Set("CodigoProduto", value); }
    bool Stored_CodigoProduto() const { return IsStored("CodigoProduto"); }
    QString Get_DescricaoGrupoProduto() const { return Text("DescricaoGrupoProduto"); }
    const Produto& Set_DescricaoGrupoProduto(const QString& value) const { return Set("DescricaoGrupoProduto", value); }
    bool Stored_DescricaoGrupoProduto() const { return IsStored("DescricaoGrupoProduto"); }
    QString Get_DescricaoProduto() const { return Text("DescricaoProduto"); }
    const Produto& Set_DescricaoProduto(const QString& value) const { return Set("DescricaoProduto", value); }
    bool Stored_DescricaoProduto() const { return IsStored("DescricaoProduto"); }
    QString Get_Largura() const { return Text("Largura"); }
    const Produto& Set_Largura(double value) const { return Set("Largura", value); }
    const Produto& Set_Largura(const QString& text) const { return Set("Largura", text); }
    bool Stored_Largura() const { return IsStored("Largura"); }
    // Its own element, not worked out from height and width: changing Altura or Largura leaves it
    // as it was.
    QString Get_MetroCubito() const { return Text("MetroCubito"); }
    const Produto& Set_MetroCubito(double value) const { return Set("MetroCubito", value); }
    const Produto& Set_MetroCubito(const QString& text) const { return Set("MetroCubito", text); }
    bool Stored_MetroCubito() const { return IsStored("MetroCubito"); }
    // A weight for one unit, while PesoBruto and PesoLiquido belong to the whole load. Nothing in
    // these views multiplies by Quantidade, so the totals are the caller's task.
    QString Get_PesoLiquidoUnitario() const { return Text("PesoLiquidoUnitario"); }
    const Produto& Set_PesoLiquidoUnitario(double value) const { return Set("PesoLiquidoUnitario", value); }
    const Produto& Set_PesoLiquidoUnitario(const QString& text) const { return Set("PesoLiquidoUnitario", text); }
    bool Stored_PesoLiquidoUnitario() const { return IsStored("PesoLiquidoUnitario"); }
    QString Get_PesoUnitario() const { return Text("PesoUnitario"); }
    const Produto& Set_PesoUnitario(double value) const { return Set("PesoUnitario", value); }
    const Produto& Set_PesoUnitario(const QString& text) const { return Set("PesoUnitario", text); }
    bool Stored_PesoUnitario() const { return IsStored("PesoUnitario"); }
    // Unlike the other lists in this header, this one has no getter and no Add_ method, because
    // there is no view for a lot. The caller builds the whole wire::List and hands it over in one
    // go.
    const Produto& Set_ProdutoLotes(wire::List items) const { return Set("ProdutoLotes", std::move(items)); }
    bool Stored_ProdutoLotes() const { return IsStored("ProdutoLotes"); }
    // Text even for whole numbers, so "10" and "10.0" are the same quantity but not equal as
    // strings; convert before comparing.
    QString Get_Quantidade() const { return Text("Quantidade"); }
    const Produto& Set_Quantidade(double value) const { return Set("Quantidade", value); }
    const Produto& Set_Quantidade(const QString& text) const { return Set("Quantidade", text); }
    bool Stored_Quantidade() const { return IsStored("Quantidade"); }
    QString Get_UnidadeMedida() const { return Text("UnidadeMedida"); }
    const Produto& Set_UnidadeMedida(const QString& value) const { return Set("UnidadeMedida", value); }
    bool Stored_UnidadeMedida() const { return IsStored("UnidadeMedida"); }
    // The price of one unit. Setting it from text keeps the digits as written, for instance both
    // decimals of "12.10", which a double does not record.
    QString Get_ValorUnitario() const { return Text("ValorUnitario"); }
    const Produto& Set_ValorUnitario(double value) const { return Set("ValorUnitario", value); }
    const Produto& Set_ValorUnitario(const QString& text) const { return Set("ValorUnitario", text); }
    bool Stored_ValorUnitario() const { return IsStored("ValorUnitario"); }
};

/// WebService.Carga.CargaIntegracao
class CargaIntegracao : public wire::Typed<CargaIntegracao> {
public:
    // The root view for filling a load. It comes after the views that it contains, which its
    // inline methods return by value: people, company, branch, operation, cargo type, vehicle,
    // driver and product.
    static constexpr const char* Key = "WebService.Carga.CargaIntegracao";
    using Typed::Typed;

    Pessoa Get_Destinatario() const { return Pessoa(Child("Destinatario")); }
    // Fills the receiver; Make_Remetente does the same for the sender. Both return a Pessoa, so
    // the compiler can't notice when the two are exchanged.
    Pessoa Make_Destinatario() const { return Pessoa(&Writable().Make("Destinatario")); }
    bool Stored_Destinatario() const { return IsStored("Destinatario"); }
    QString Get_Distancia() const { return Text("Distancia"); }
    const CargaIntegracao& Set_Distancia(double value) const { return Set("Distancia", value); }
    const CargaIntegracao& Set_Distancia(const QString& text) const { return Set("Distancia", text); }
    bool Stored_Distancia() const { return IsStored("Distancia"); }
    // An instruction sent with the load rather than a description of it. Absent and false look
    // alike in this getter, and Stored_FecharCargaAutomaticamente tells them apart.
    bool Get_FecharCargaAutomaticamente() const { return Flag("FecharCargaAutomaticamente"); }
    const CargaIntegracao& Set_FecharCargaAutomaticamente(bool value) const
    {
        return Set("FecharCargaAutomaticamente", value);
    }
    bool Stored_FecharCargaAutomaticamente() const { return IsStored("FecharCargaAutomaticamente"); }
    Filial Get_Filial() const { return Filial(Child("Filial")); }
    // Inside this class the name Filial still means the view class, since the accessors carry
    // prefixes. A member called plainly Filial would hide the type and break these declarations.
    Filial Make_Filial() const { return Filial(&Writable().Make("Filial")); }
    bool Stored_Filial() const { return IsStored("Filial"); }
    ModeloVeicular Get_ModeloVeicular() const { return ModeloVeicular(Child("ModeloVeicular")); }
    ModeloVeicular Make_ModeloVeicular() const { return ModeloVeicular(&Writable().Make("ModeloVeicular")); }
    bool Stored_ModeloVeicular() const { return IsStored("ModeloVeicular"); }
    std::vector<Motorista> Get_Motoristas() const { return Items<Motorista>("Motoristas"); }
    // One call makes one driver, so call it once per driver and set the CPF on the view that it
    // returns. Calling it merely to look would leave an item without content in the list.
    Motorista Add_Motoristas() const { return Motorista(&Writable().Append("Motoristas")); }
    const CargaIntegracao& Set_Motoristas(wire::List items) const { return Set("Motoristas", std::move(items)); }
    bool Stored_Motoristas() const { return IsStored("Motoristas"); }
    // A text and not the number that Protocolos holds: the load's number and its protocol are
    // different elements, one a QString and the other an int.
    QString Get_NumeroCarga() const { return Text("NumeroCarga"); }
    const CargaIntegracao& Set_NumeroCarga(const QString& value) const { return Set("NumeroCarga", value); }
    bool Stored_NumeroCarga() const { return IsStored("NumeroCarga"); }
    // The order's number stands directly in this contract beside the load's, so one
    // CargaIntegracao names one order.
    QString Get_NumeroPedidoEmbarcador() const { return Text("NumeroPedidoEmbarcador"); }
    const CargaIntegracao& Set_NumeroPedidoEmbarcador(const QString& value) const
    {
        return Set("NumeroPedidoEmbarcador", value);
    }
    bool Stored_NumeroPedidoEmbarcador() const { return IsStored("NumeroPedidoEmbarcador"); }
    // The position in the delivery order, as an int; 0 can't be told from a missing element
    // without Stored_OrdemEntrega.
    int Get_OrdemEntrega() const { return int(Number("OrdemEntrega")); }
    const CargaIntegracao& Set_OrdemEntrega(int value) const { return Set("OrdemEntrega", value); }
    bool Stored_OrdemEntrega() const { return IsStored("OrdemEntrega"); }
    // Gross and net weight are independent texts. No method checks that the net is not above the
    // gross, so that rule is the caller's to keep.
    QString Get_PesoBruto() const { return Text("PesoBruto"); }
    const CargaIntegracao& Set_PesoBruto(double value) const { return Set("PesoBruto", value); }
    const CargaIntegracao& Set_PesoBruto(const QString& text) const { return Set("PesoBruto", text); }
    bool Stored_PesoBruto() const { return IsStored("PesoBruto"); }
    QString Get_PesoLiquido() const { return Text("PesoLiquido"); }
    const CargaIntegracao& Set_PesoLiquido(double value) const { return Set("PesoLiquido", value); }
    const CargaIntegracao& Set_PesoLiquido(const QString& text) const { return Set("PesoLiquido", text); }
    bool Stored_PesoLiquido() const { return IsStored("PesoLiquido"); }
    std::vector<Produto> Get_Produtos() const { return Items<Produto>("Produtos"); }
    // The product's view writes straight into this load's list. Fill it through a variable, auto p
    // = carga.Add_Produtos(), since a second call would begin another product.
    Produto Add_Produtos() const { return Produto(&Writable().Append("Produtos")); }
    // Use this with a list that is already complete. To add to what is there, use Add_Produtos, as
    // this call sets the element from the list that it is given.
    const CargaIntegracao& Set_Produtos(wire::List items) const { return Set("Produtos", std::move(items)); }
    bool Stored_Produtos() const { return IsStored("Produtos"); }
    Pessoa Get_Remetente() const { return Pessoa(Child("Remetente")); }
    Pessoa Make_Remetente() const { return Pessoa(&Writable().Make("Remetente")); }
    bool Stored_Remetente() const { return IsStored("Remetente"); }
    TipoCargaEmbarcador Get_TipoCargaEmbarcador() const { return TipoCargaEmbarcador(Child("TipoCargaEmbarcador")); }
    // Names the kind of cargo by its own small contract, not by an enumeration, so it is filled
    // through the view's code and description and has no setter on the load.
    TipoCargaEmbarcador Make_TipoCargaEmbarcador() const
    {
        return TipoCargaEmbarcador(&Writable().Make("TipoCargaEmbarcador"));
    }
    bool Stored_TipoCargaEmbarcador() const { return IsStored("TipoCargaEmbarcador"); }
    TipoOperacao Get_TipoOperacao() const { return TipoOperacao(Child("TipoOperacao")); }
    TipoOperacao Make_TipoOperacao() const { return TipoOperacao(&Writable().Make("TipoOperacao")); }
    bool Stored_TipoOperacao() const { return IsStored("TipoOperacao"); }
    QString Get_TipoPagamento() const { return ValueName("TipoPagamento"); }
    // Payment and TipoTomador are two enumerations with the same pair of overloads. A position
    // taken from one and passed to the other compiles, so names make such code easier to check.
    const CargaIntegracao& Set_TipoPagamento(const QString& value) const { return SetName("TipoPagamento", value); }
    const CargaIntegracao& Set_TipoPagamento(int position) const { return Set("TipoPagamento", position); }
    bool Stored_TipoPagamento() const { return IsStored("TipoPagamento"); }
    QString Get_TipoTomador() const { return ValueName("TipoTomador"); }
    const CargaIntegracao& Set_TipoTomador(const QString& value) const { return SetName("TipoTomador", value); }
    const CargaIntegracao& Set_TipoTomador(int position) const { return Set("TipoTomador", position); }
    bool Stored_TipoTomador() const { return IsStored("TipoTomador"); }
    Empresa Get_TransportadoraEmitente() const { return Empresa(Child("TransportadoraEmitente")); }
    // The carrier is an Empresa and not a Pessoa, unlike the sender and the receiver, so its
    // number goes in Set_CNPJ and not in Set_CPFCNPJ.
    Empresa Make_TransportadoraEmitente() const { return Empresa(&Writable().Make("TransportadoraEmitente")); }
    bool Stored_TransportadoraEmitente() const { return IsStored("TransportadoraEmitente"); }
    Veiculo Get_Veiculo() const { return Veiculo(Child("Veiculo")); }
    // The load has one main vehicle; further units hang below it: Make_Veiculo() gives the view,
    // and Add_Reboques() on that view adds a trailer.
    Veiculo Make_Veiculo() const { return Veiculo(&Writable().Make("Veiculo")); }
    bool Stored_Veiculo() const { return IsStored("Veiculo"); }
};

/// WebService.Carga.Protocolos
class Protocolos : public wire::Typed<Protocolos> {
public:
    // Pairs the protocol of a load with that of an order. Both are ints with near-equal names, so
    // exchanging them compiles and shows up only in the service's answer.
    static constexpr const char* Key = "WebService.Carga.Protocolos";
    using Typed::Typed;

    // The small first letter belongs to the element's name. XML names are case-sensitive, so
    // changing it to match the other elements would name a different one.
    int Get_protocoloIntegracaoCarga() const { return int(Number("protocoloIntegracaoCarga")); }
    const Protocolos& Set_protocoloIntegracaoCarga(int value) const { return Set("protocoloIntegracaoCarga", value); }
    bool Stored_protocoloIntegracaoCarga() const { return IsStored("protocoloIntegracaoCarga"); }
    int Get_protocoloIntegracaoPedido() const { return int(Number("protocoloIntegracaoPedido")); }
    const Protocolos& Set_protocoloIntegracaoPedido(int value) const { return Set("protocoloIntegracaoPedido", value); }
    bool Stored_protocoloIntegracaoPedido() const { return IsStored("protocoloIntegracaoPedido"); }
};

/// WebService.Carga.CargaSituacao
class CargaSituacao : public wire::Typed<CargaSituacao> {
public:
    // A load's situation with its number, protocol and message. Its Mensagem is an element of the
    // payload and differs from the Mensagem of the Retorno around it.
    static constexpr const char* Key = "WebService.Carga.CargaSituacao";
    using Typed::Typed;

    QString Get_Mensagem() const { return Text("Mensagem"); }
    const CargaSituacao& Set_Mensagem(const QString& value) const { return Set("Mensagem", value); }
    bool Stored_Mensagem() const { return IsStored("Mensagem"); }
    QString Get_NumeroCarga() const { return Text("NumeroCarga"); }
    const CargaSituacao& Set_NumeroCarga(const QString& value) const { return Set("NumeroCarga", value); }
    bool Stored_NumeroCarga() const { return IsStored("NumeroCarga"); }
    int Get_ProtocoloCarga() const { return int(Number("ProtocoloCarga")); }
    const CargaSituacao& Set_ProtocoloCarga(int value) const { return Set("ProtocoloCarga", value); }
    bool Stored_ProtocoloCarga() const { return IsStored("ProtocoloCarga"); }
    // Compare the result with the names of the enumeration, not with positions or with texts meant
    // for the user; a renamed value would need a change wherever the name is tested.
    QString Get_SituacaoCarga() const { return ValueName("SituacaoCarga"); }
    const CargaSituacao& Set_SituacaoCarga(const QString& value) const { return SetName("SituacaoCarga", value); }
    const CargaSituacao& Set_SituacaoCarga(int position) const { return Set("SituacaoCarga", position); }
    bool Stored_SituacaoCarga() const { return IsStored("SituacaoCarga"); }
};

/// WebService.Carga.CargaCancelamento
class CargaCancelamento : public wire::Typed<CargaCancelamento> {
public:
    // Has no load number or protocol among its accessors, so a caller that handles several
    // cancellations must keep track of which load each one belongs to.
    static constexpr const char* Key = "WebService.Carga.CargaCancelamento";
    using Typed::Typed;

    // Text in both directions: the setter does not format or check a date, so the caller supplies
    // it in the form that the service expects.
    QString Get_DataCancelamento() const { return Text("DataCancelamento"); }
    const CargaCancelamento& Set_DataCancelamento(const QString& value) const { return Set("DataCancelamento", value); }
    bool Stored_DataCancelamento() const { return IsStored("DataCancelamento"); }
    QString Get_MotivoCancelamento() const { return Text("MotivoCancelamento"); }
    const CargaCancelamento& Set_MotivoCancelamento(const QString& value) const
    {
        return Set("MotivoCancelamento", value);
    }
    bool Stored_MotivoCancelamento() const { return IsStored("MotivoCancelamento"); }
    // The reason for refusing a cancellation, kept apart from MotivoCancelamento, the reason for
    // asking. Show the two under different labels, since both are free text.
    QString Get_MotivoRejeicaoCancelamento() const { return Text("MotivoRejeicaoCancelamento"); }
    const CargaCancelamento& Set_MotivoRejeicaoCancelamento(const QString& value) const
    {
        return Set("MotivoRejeicaoCancelamento", value);
    }
    bool Stored_MotivoRejeicaoCancelamento() const { return IsStored("MotivoRejeicaoCancelamento"); }
    QString Get_SituacaoCancelamento() const { return ValueName("SituacaoCancelamento"); }
    const CargaCancelamento& Set_SituacaoCancelamento(const QString& value) const
    {
        return SetName("SituacaoCancelamento", value);
    }
    // The position counts within the cancellation's own enumeration; one taken from SituacaoCarga
    // in CargaSituacao does not carry over.
    const CargaCancelamento& Set_SituacaoCancelamento(int position) const
    {
        return Set("SituacaoCancelamento", position);
    }
    bool Stored_SituacaoCancelamento() const { return IsStored("SituacaoCancelamento"); }
    QString Get_UsuarioERP() const { return Text("UsuarioERP"); }
    const CargaCancelamento& Set_UsuarioERP(const QString& value) const { return Set("UsuarioERP", value); }
    bool Stored_UsuarioERP() const { return IsStored("UsuarioERP"); }
};

} // namespace cargas
