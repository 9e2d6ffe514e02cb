#include "App.h"
#include "MyFunctions.h"
#include "VersionCheck.h"
#include "wStart.h"

int main(int argc, char** argv)
{
    App app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillnest"));
    // The program asks the maker's version page; tests set a page of their
    // own or none.
    VersionCheck::SetPage(VersionCheck::ShippedPage());
    app.setHooks({
        [] { Funcs = std::make_unique<MyFunctions>(); },
        [](const QString& enciphered) { return Funcs->DecryptF(enciphered); },
        [] { wStart::ImplicitInstance()->show(); },
    });
    return app.run();
}
