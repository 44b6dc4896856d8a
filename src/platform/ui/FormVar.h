// Forms that outlive a scope: who owns them, the global variables that hold them, and the registry of their classes.
#pragma once

#include "platform/core/Component.h"

#include <QStringList>

#include <functional>
#include <typeinfo>

class TForm;

/// The owner of the forms that name none. Being hidden, it exists once in each library and in the host.
__attribute__((visibility("hidden"))) inline TComponent& ThisLibrary()
{
    static TComponent library;
    return library;
}

/// Makes a form that lives until it is freed or released, or until its owner's forms are freed.
TForm& NewForm(const std::function<TForm*()>& construct, TComponent& owner = ThisLibrary());

/// The owner that the form was made with, or null for a form that was not made by `NewForm` or whose owner died.
TComponent* FormOwner(const TForm& form);

/// Destroys the forms of that owner, the newest first. A dying form does this for itself, after its members are gone.
void FreeForms(const TComponent& owner);

class FormVarBase {
public:
    FormVarBase() = default;
    FormVarBase(const FormVarBase&) = delete;
    FormVarBase& operator=(const FormVarBase&) = delete;

    explicit operator bool() const { return !form.expired(); }
    /// Destroys the form, if there is one.
    void Free();

protected:
    friend class TForm;

    TForm& Make(const std::function<TForm*()>& construct, TComponent& owner);
    TForm& Require(const std::type_info& type) const;
    void Set(TForm* value);

private:
    /// Called by each new form, for the variable that is making it.
    static void Announce(TForm& made);

    std::weak_ptr<TForm> form;
};

/// Frees its form at the end of the scope.
class [[nodiscard]] ScopedFormBase {
public:
    explicit ScopedFormBase(TForm& form);
    ~ScopedFormBase();

    ScopedFormBase(const ScopedFormBase&) = delete;
    ScopedFormBase& operator=(const ScopedFormBase&) = delete;

protected:
    TForm& Require(const std::type_info& type) const;

private:
    Watched<TComponent> form;
};

template <class T>
class [[nodiscard]] ScopedForm : public ScopedFormBase {
public:
    using ScopedFormBase::ScopedFormBase;

    T& operator*() const { return static_cast<T&>(Require(typeid(T))); }
    T* operator->() const { return &**this; }
};

/// A global form variable. It clears itself when its form dies, and using an empty one raises an error.
///
///     inline FormVar<TF_Viagem> F_Viagem;
///
///     F_Viagem.Create(*this);                       // lives as long as this form
///     F_Viagem.Scoped()->ShowModal();               // made, shown and freed
///     auto viagem = F_Viagem.Scoped();              // freed at the end of the scope
template <class T>
class FormVar : public FormVarBase {
public:
    /// The variable already holds the form while its constructor runs, so the forms that it makes can refer to it.
    template <class... Args>
    T& Create(TComponent& owner = ThisLibrary(), Args&&... args)
    {
        return static_cast<T&>(Make([&] { return new T(std::forward<Args>(args)...); }, owner));
    }

    template <class... Args>
    ScopedForm<T> Scoped(Args&&... args)
    {
        return ScopedForm<T>(Create(ThisLibrary(), std::forward<Args>(args)...));
    }

    /// Holds a form that was made in another way, or none.
    void operator=(T* value) { Set(value); }

    T& operator*() const { return static_cast<T&>(Require(typeid(T))); }
    T* operator->() const { return &**this; }
    T* Get() const { return *this ? &**this : nullptr; }
};

// ---- The registry, by which a host makes a library's form from its class name ----

/// `{"TF_Viagem", F_Viagem}`
struct FormClass {
    template <class T>
    FormClass(const char* name, FormVar<T>& variable)
        : name(name), create([&variable]() -> TForm& { return variable.Create(); })
    {}

    QString name;
    std::function<TForm&()> create;
};

void RegisterForms(const QString& libraryName, std::vector<FormClass> classes, TComponent& library = ThisLibrary());
/// Frees the library's forms and forgets its classes. A library must do this before it is unloaded.
void UnloadForms(TComponent& library = ThisLibrary());

/// Without a library's name, these look in all of them. An unknown class raises.
QStringList RegisteredForms(const QString& libraryName = {});
TForm& CreateForm(const QString& className, const QString& libraryName = {});
