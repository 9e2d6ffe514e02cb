#include "App.h"
#include "MyFunctions.h"
#include "PictureFolder.h"
#include "VersionCheck.h"
#include "wStart.h"

int main(int argc, char** argv)
{
    App app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillnest"));
    // The program asks the maker's version page; tests set a page of their
    // own or none.
    VersionCheck::SetPage(VersionCheck::ShippedPage());
    // The explanation panel shows the archetype pictures of the maker's
    // folder; tests leave loading off or serve the pictures themselves.
    PictureFolder::SetCurrent(PictureFolder::Shipped());
    app.setHooks({
        [] { Funcs = std::make_unique<MyFunctions>(); },
        [](const QString& enciphered) { return Funcs->DecryptF(enciphered); },
        [] { wStart::ImplicitInstance()->show(); },
    });
    return app.run();
}
