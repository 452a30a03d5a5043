/*
 * Registers the popup services; the handler's installer runs the popup installer itself, so one
 * install brings both.
 */
#include "framework/common/ZorvPopupInstallers.h"

void ZorvPopupInstaller::InstallBindings(platform::DiContainer& c) {
    c.BindSignalBus();
    if (!c.IsSignalDeclared<ZorvPopupOnCloseSignal>())
        c.DeclareSignal<ZorvPopupOnCloseSignal>();
    c.BindInstance(std::make_shared<ZorvPopupFactory>(c));
}

void ZorvPopupHandlerInstaller::InstallBindings(platform::DiContainer& c) {
    // A copy is bound, so later edits of the field do not reach it.
    c.BindInstance(std::make_shared<ZorvPopupHandler::Settings>(popupHandlerSettings));
    ZorvPopupInstaller().InstallBindings(c);
    c.Bind<ZorvPopupHandler>().To<ZorvPopupHandler>().AsSingle();
}
