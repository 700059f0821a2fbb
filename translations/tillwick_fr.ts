<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>SettingsChoices</name>
    <message>
        <source>%1 – %2</source>
        <comment>currency: ISO code – name</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>As the desktop&apos;s language and country (%1)</source>
        <translation>Selon la langue et le pays du bureau (%1)</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>billet de %1</translation>
    </message>
    <message>
        <source>%1 coin</source>
        <translation>pièce de %1</translation>
    </message>
    <message>
        <source>Round cash totals to %1</source>
        <translation>Arrondir les totaux en espèces à %1</translation>
    </message>
    <message>
        <source>Cash totals are rounded to %1.</source>
        <translation>Les totaux en espèces sont arrondis à %1.</translation>
    </message>
    <message>
        <source>Cash totals are not rounded.</source>
        <translation>Les totaux en espèces ne sont pas arrondis.</translation>
    </message>
    <message>
        <source>Check at least one note or coin the drawer holds.</source>
        <translation>Cochez au moins un billet ou une pièce que la caisse contient.</translation>
    </message>
    <message>
        <source>The notes and coins held cannot make %1, the smallest cash amount. Hold a smaller coin, or round cash totals to %2.</source>
        <translation>Les billets et pièces de la caisse ne permettent pas de faire %1, le plus petit montant en espèces. Ajoutez une pièce plus petite, ou arrondissez les totaux en espèces à %2.</translation>
    </message>
    <message>
        <source>The notes and coins held cannot make %1, the smallest cash amount. Hold a smaller coin.</source>
        <translation>Les billets et pièces de la caisse ne permettent pas de faire %1, le plus petit montant en espèces. Ajoutez une pièce plus petite.</translation>
    </message>
    <message>
        <source>The seller&apos;s name is longer than %1 characters.</source>
        <translation>Le nom du vendeur dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The seller&apos;s address is longer than %1 characters.</source>
        <translation>L’adresse du vendeur dépasse %1 caractères.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> Tillwick opens anyway, but nothing keeps a second register off this folder, so this one leaves the sales record as it finds it: it closes no sale left open and moves none of its files.</source>
        <translation> Tillwick démarre quand même, mais rien n’empêche une deuxième caisse d’utiliser ce dossier : celle-ci laisse donc le journal des ventes tel quel. Elle ne clôt aucune vente restée ouverte et ne déplace aucun de ses fichiers.</translation>
    </message>
</context>
<context>
    <name>tillwick::Barcode</name>
    <message>
        <source>No barcode was given.</source>
        <translation>Aucun code-barres n’a été donné.</translation>
    </message>
    <message>
        <source>The barcode %1 holds characters other than the digits 0 to 9: a barcode is digits only.</source>
        <translation>Le code-barres %1 contient d’autres caractères que les chiffres de 0 à 9 : un code-barres n’est fait que de chiffres.</translation>
    </message>
    <message>
        <source>The barcode %1 has %2 digits: the register&apos;s own codes have 1 to 3 digits, product barcodes 8 (EAN-8), 12 (UPC-A) or 13 (EAN-13).</source>
        <translation>Le code-barres %1 compte %2 chiffres : les codes propres à la caisse en ont de 1 à 3, les codes-barres des produits 8 (EAN-8), 12 (UPC-A) ou 13 (EAN-13).</translation>
    </message>
    <message>
        <source>The check digit of the %1 barcode %2 should be %3, not %4: the code was misread or mistyped. Scan it again, or type it as printed under the bars.</source>
        <translation>La clé de contrôle du code-barres %1 %2 devrait être %3, et non %4 : le code a été mal lu ou mal saisi. Scannez-le à nouveau, ou tapez-le tel qu’il est imprimé sous les barres.</translation>
    </message>
</context>
<context>
    <name>tillwick::BrowseWindow</name>
    <message>
        <source>Inventory files</source>
        <translation>Fichiers de stock</translation>
    </message>
    <message>
        <source>The names of the saved inventory files, to type at the load prompt</source>
        <translation>Les noms des fichiers de stock enregistrés, à saisir lors du chargement</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>tillwick::Change</name>
    <message>
        <source> - Hundreds</source>
        <translation> × billet de 100</translation>
    </message>
    <message>
        <source> - Fifties</source>
        <translation> × billet de 50</translation>
    </message>
    <message>
        <source> - Twenties</source>
        <translation> × billet de 20</translation>
    </message>
    <message>
        <source> - Tens</source>
        <translation> × billet de 10</translation>
    </message>
    <message>
        <source> - Fives</source>
        <translation> × billet de 5</translation>
    </message>
    <message>
        <source> - Ones</source>
        <translation> × billet de 1</translation>
    </message>
    <message>
        <source> - Quarters</source>
        <translation> × pièce de 25 ¢</translation>
    </message>
    <message>
        <source> - Dimes</source>
        <translation> × pièce de 10 ¢</translation>
    </message>
    <message>
        <source> - Nickels</source>
        <translation> × pièce de 5 ¢</translation>
    </message>
    <message>
        <source> - Pennies</source>
        <translation> × pièce de 1 ¢</translation>
    </message>
    <message>
        <source>the amount paid</source>
        <translation>le montant reçu</translation>
    </message>
    <message>
        <source>the final tender</source>
        <translation>le total à payer</translation>
    </message>
    <message>
        <source>Press Done first.</source>
        <translation>Appuyez d’abord sur « Terminé ».</translation>
    </message>
    <message>
        <source>The change from %1 against %2 is too large for the register.</source>
        <translation>La monnaie sur %1 pour %2 est trop élevée pour la caisse.</translation>
    </message>
    <message>
        <source>%1 cannot be made from the notes and coins held</source>
        <translation>%1 ne peut pas être rendu avec les billets et pièces de la caisse</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>count × note or coin</comment>
        <translation>%1 × %2</translation>
    </message>
</context>
<context>
    <name>tillwick::ChangeWindow</name>
    <message>
        <source>Ammount Paid:</source>
        <translation>Reçu :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Optimal Change:   </source>
        <translation>Monnaie à rendre :</translation>
    </message>
    <message>
        <source>(NOTE: Prototype)</source>
        <translation>(NOTE : prototype)</translation>
    </message>
    <message>
        <source>Optimal change</source>
        <translation>Monnaie à rendre</translation>
    </message>
    <message>
        <source>How many of each bill and coin make up the change</source>
        <translation>Combien de billets et de pièces de chaque valeur composent la monnaie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Monnaie</translation>
    </message>
</context>
<context>
    <name>tillwick::HelpPage</name>
    <message>
        <source>The help page %1 could not be found next to the program.</source>
        <translation>La page d’aide %1 est introuvable à côté du programme.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: no web browser could be started. You can open the page yourself in any browser.</source>
        <translation>La page d’aide %1 n’a pas pu être ouverte : aucun navigateur web n’a pu être lancé. Vous pouvez ouvrir la page vous-même dans n’importe quel navigateur.</translation>
    </message>
    <message>
        <source>The page is written to %1, but no web browser could be started. You can open the page yourself in any browser.</source>
        <translation>La page est enregistrée dans %1, mais aucun navigateur web n’a pu être lancé. Vous pouvez ouvrir la page vous-même dans n’importe quel navigateur.</translation>
    </message>
</context>
<context>
    <name>tillwick::Inventory</name>
    <message>
        <source>You Must Fill in ALL Fields</source>
        <translation>Vous devez remplir TOUS les champs</translation>
    </message>
    <message>
        <source>Barcode Already In Use</source>
        <translation>Code-barres déjà utilisé</translation>
    </message>
    <message>
        <source>Select the item to change in the Item Name list first, then press Modify.</source>
        <translation>Sélectionnez d’abord l’article à modifier dans la liste « Nom de l’article », puis appuyez sur « Modifier ».</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 article</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 articles</translation>
    </message>
    <message>
        <source>%1 added, %2</source>
        <translation>%1 ajouté, %2</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modifié</translation>
    </message>
    <message>
        <source>%1 deleted, %2</source>
        <translation>%1 supprimé, %2</translation>
    </message>
    <message>
        <source>Delete All?</source>
        <translation>Tout supprimer ?</translation>
    </message>
    <message>
        <source>To Continue with Deletion of Inventory type &apos;yes&apos; into the box(without the quotes) NOTE: if your inventory is saved and you do not save over it then it can be recovered.</source>
        <translation>Pour supprimer tout le stock, tapez « oui » (sans les guillemets) dans la case. NOTE : si votre stock est enregistré et que vous n’écrasez pas le fichier, vous pourrez le recharger.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Inventory cleared</source>
        <translation>Stock vidé</translation>
    </message>
</context>
<context>
    <name>tillwick::InventoryFile</name>
    <message>
        <source>An error has occurred while calling the API function</source>
        <translation>Une erreur s’est produite lors de l’appel de la fonction API</translation>
    </message>
    <message>
        <source>Save Inventory</source>
        <translation>Enregistrer le stock</translation>
    </message>
    <message>
        <source>Enter the name of the file and extension you would like to save to. (Ex. inven.dat , bakesale.inv)</source>
        <translation>Saisissez le nom du fichier, avec son extension, dans lequel enregistrer (ex. stock.dat, kermesse.inv).</translation>
    </message>
    <message>
        <source>Load Inventory</source>
        <translation>Charger un stock</translation>
    </message>
    <message>
        <source>Enter the name of the inventory file you would like to load, if you don&apos;t remember the name type &apos;browse&apos; to view a list of the files. BE VERY CAREFULL THAT THE FILES EXISTS OR THE PROGRAM WILL CRASH!.</source>
        <translation>Saisissez le nom du fichier de stock à charger. Si vous ne vous souvenez plus du nom, tapez « liste » pour voir les fichiers. VÉRIFIEZ BIEN QUE LE FICHIER EXISTE !</translation>
    </message>
    <message>
        <source>browse</source>
        <extracomment>The word typed at the load prompt to see the list of files; the load prompt names it.</extracomment>
        <translation>liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name. Type only a name such as inven.dat: inventory files are kept in %2.</source>
        <translation>« %1 » n’est pas un simple nom de fichier. Tapez seulement un nom comme stock.dat : les fichiers de stock sont rangés dans %2.</translation>
    </message>
    <message>
        <source>The inventory could not be saved to &quot;%1&quot;: %2. Nothing was changed on disk.</source>
        <translation>Le stock n’a pas pu être enregistré dans « %1 » : %2. Rien n’a été modifié sur le disque.</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>The inventory was written to &quot;%1&quot;, but the system could not confirm that it reached the disk: %2. Save it again before relying on the file.</source>
        <translation>Le stock a été écrit dans « %1 », mais le système n’a pas pu confirmer qu’il est bien sur le disque : %2. Enregistrez-le à nouveau avant de vous fier au fichier.</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%1 enregistrés dans %2</translation>
    </message>
    <message>
        <source>The inventory was saved to &quot;%1&quot; without %2 that held a line break or a NUL character, which a line of the file cannot hold.</source>
        <translation>Le stock a été enregistré dans « %1 » sans %2 contenant un saut de ligne ou un caractère NUL, qu’une ligne du fichier ne peut pas contenir.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 valeur</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valeurs</translation>
    </message>
    <message>
        <source>Loaded %1 from %2</source>
        <translation>%1 chargés depuis %2</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was not found in %2. Nothing was loaded.</source>
        <translation>Le fichier de stock « %1 » est introuvable dans %2. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; could not be read: %2. Nothing was loaded.</source>
        <translation>Le fichier de stock « %1 » n’a pas pu être lu : %2. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; has no item count (ListCount): it is not an inventory file. Nothing was loaded.</source>
        <translation>Le fichier de stock « %1 » n’a pas de nombre d’articles (ListCount) : ce n’est pas un fichier de stock. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; is damaged: its item count (ListCount) &quot;%2&quot; is not a whole number of zero or more. Nothing was loaded.</source>
        <translation>Le fichier de stock « %1 » est endommagé : son nombre d’articles (ListCount) « %2 » n’est pas un nombre entier positif ou nul. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; is damaged: its item count (ListCount) is larger than the file can hold. Nothing was loaded.</source>
        <translation>Le fichier de stock « %1 » est endommagé : son nombre d’articles (ListCount) dépasse ce que le fichier peut contenir. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; is too large: its item count (ListCount) is %2, and at most %3 rows can be loaded. Nothing was loaded.</source>
        <translation>Le fichier de stock « %1 » est trop grand : son nombre d’articles (ListCount) est de %2, et %3 lignes au plus peuvent être chargées. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; could not be loaded: there is not enough memory for it. Nothing was loaded.</source>
        <translation>Le fichier de stock « %1 » n’a pas pu être chargé : la mémoire ne suffit pas. Rien n’a été chargé.</translation>
    </message>
</context>
<context>
    <name>tillwick::InventoryPage</name>
    <message>
        <source>Inventory</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Item names</source>
        <translation>Noms des articles</translation>
    </message>
    <message>
        <source>The inventory, one item a line; pick an item to edit it</source>
        <translation>Le stock, un article par ligne ; choisissez un article pour le modifier</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>The price of each item in the inventory</source>
        <translation>Le prix de chaque article du stock</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Quantités</translation>
    </message>
    <message>
        <source>How many of each item are in stock</source>
        <translation>Combien de chaque article sont en stock</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Codes-barres</translation>
    </message>
    <message>
        <source>The barcode of each item in the inventory</source>
        <translation>Le code-barres de chaque article du stock</translation>
    </message>
    <message>
        <source>Item Name:</source>
        <translation>Article :</translation>
    </message>
    <message>
        <source>Name of the item to add or change</source>
        <translation>Nom de l’article à ajouter ou à modifier</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prix :</translation>
    </message>
    <message>
        <source>Price of the item, digits and a point</source>
        <translation>Prix de l’article, chiffres et un point</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantité :</translation>
    </message>
    <message>
        <source>How many are in stock, digits only</source>
        <translation>Combien sont en stock, chiffres seulement</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Code-barres :</translation>
    </message>
    <message>
        <source>The item&apos;s code of up to three digits</source>
        <translation>Le code de l’article, jusqu’à trois chiffres</translation>
    </message>
    <message>
        <source>Add New Item</source>
        <translation>Nouvel article</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Load Inventory...</source>
        <translation>Charger le stock...</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Save Inventory...</source>
        <translation>Enregistrer le stock...</translation>
    </message>
    <message>
        <source>Tillwick %1: a till for bake sales and market stalls</source>
        <translation>Tillwick %1 : la caisse des kermesses et des étals de marché</translation>
    </message>
</context>
<context>
    <name>tillwick::KeptStock</name>
    <message>
        <source>The inventory the stock is kept in could not be opened. %1 The register starts with an empty inventory and keeps the stock again from the next Save or Load.</source>
        <translation>Le fichier de stock que la caisse tient à jour n’a pas pu être ouvert. %1 La caisse démarre avec un stock vide et ne le tient de nouveau à jour qu’à partir du prochain enregistrement ou chargement.</translation>
    </message>
    <message>
        <source>The stock is not kept in a file yet: it is kept from the first Save (or Load) of the inventory on.</source>
        <translation>Le stock n’est encore tenu à jour dans aucun fichier : il le sera à partir du premier enregistrement (ou chargement) du stock.</translation>
    </message>
    <message>
        <source>Inventory Changed</source>
        <translation>Fichier de stock modifié</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was changed by someone else since the register loaded or last saved it. To overwrite it with the register&apos;s inventory and its stock, type &apos;yes&apos; into the box below; to keep the other file as it is, leave the box empty: the stock is then not saved after each sale until the next Save or Load.</source>
        <translation>Le fichier de stock « %1 » a été modifié par quelqu’un d’autre depuis que la caisse l’a chargé ou enregistré pour la dernière fois. Pour le remplacer par le stock de la caisse, tapez « oui » dans la case ci-dessous ; pour garder l’autre fichier tel quel, laissez la case vide : le stock ne sera alors plus enregistré après chaque vente jusqu’au prochain enregistrement ou chargement.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was left as it is. The stock is not saved after each sale until the next Save or Load of the inventory.</source>
        <translation>Le fichier de stock « %1 » a été laissé tel quel. Le stock n’est plus enregistré après chaque vente jusqu’au prochain enregistrement ou chargement du stock.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was overwritten with the register&apos;s inventory; the stock is saved there after each sale.</source>
        <translation>Le fichier de stock « %1 » a été remplacé par le stock de la caisse ; le stock y est enregistré après chaque vente.</translation>
    </message>
    <message>
        <source>The stock was saved to &quot;%1&quot; without %2 that held a line break or a NUL character, which a line of the file cannot hold.</source>
        <translation>Le stock a été enregistré dans « %1 » sans %2 contenant un saut de ligne ou un caractère NUL, qu’une ligne du fichier ne peut pas contenir.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 valeur</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valeurs</translation>
    </message>
    <message>
        <source>The stock after this sale was written to &quot;%1&quot;, but the system could not confirm that it reached the disk: %2. It is saved again after the next sale.</source>
        <translation>Le stock après cette vente a été écrit dans « %1 », mais le système n’a pas pu confirmer qu’il est bien sur le disque : %2. Il sera enregistré à nouveau après la prochaine vente.</translation>
    </message>
    <message>
        <source>The stock after this sale could not be saved to &quot;%1&quot;: %2. The file is as it was; the stock is saved again after the next sale.</source>
        <translation>Le stock après cette vente n’a pas pu être enregistré dans « %1 » : %2. Le fichier est resté tel qu’il était ; le stock sera enregistré à nouveau après la prochaine vente.</translation>
    </message>
</context>
<context>
    <name>tillwick::PurchasePage</name>
    <message>
        <source>Click Done When All Items Have Been Entered Then Click New When Transaction Is Complete.</source>
        <translation>Cliquez sur Terminé quand tous les articles sont saisis, puis sur Nouveau quand la vente est finie.</translation>
    </message>
    <message>
        <source>The program banner</source>
        <translation>La bannière du programme</translation>
    </message>
    <message>
        <source>Barcode Entry:</source>
        <translation>Code-barres :</translation>
    </message>
    <message>
        <source>Barcode Entry</source>
        <translation>Saisie du code-barres</translation>
    </message>
    <message>
        <source>Type an item&apos;s barcode and press Return to ring it up</source>
        <translation>Tapez le code-barres d’un article et appuyez sur Entrée pour l’enregistrer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Ring up the barcode in the Barcode Entry box</source>
        <translation>Enregistrer le code-barres saisi dans la case</translation>
    </message>
    <message>
        <source>Current Purchase:</source>
        <translation>Achat en cours :</translation>
    </message>
    <message>
        <source>Purchase items</source>
        <translation>Articles de l’achat</translation>
    </message>
    <message>
        <source>The names of the items in the current purchase</source>
        <translation>Les noms des articles de l’achat en cours</translation>
    </message>
    <message>
        <source>Purchase prices</source>
        <translation>Prix de l’achat</translation>
    </message>
    <message>
        <source>The prices of the items in the current purchase</source>
        <translation>Les prix des articles de l’achat en cours</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Remove the selected item from the purchase</source>
        <translation>Retirer de l’achat l’article sélectionné</translation>
    </message>
    <message>
        <source>Total   x</source>
        <translation>Total   x</translation>
    </message>
    <message>
        <source>Tax percentage</source>
        <translation>Taux de taxe</translation>
    </message>
    <message>
        <source>The sales tax in percent, saved with the inventory</source>
        <translation>La taxe sur les ventes en pourcentage, enregistrée avec le stock</translation>
    </message>
    <message>
        <source>% Tax =</source>
        <translation>% TVA=</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The total of the purchase with tax</source>
        <translation>Le total de l’achat, taxe comprise</translation>
    </message>
    <message>
        <source>(Note: Tax Saved with Inventory)</source>
        <translation>(Taux enregistré avec le stock)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Close the purchase and show the final tender</source>
        <translation>Clore l’achat et afficher le total à payer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Clear the purchase for the next customer</source>
        <translation>Vider l’achat pour le client suivant</translation>
    </message>
    <message>
        <source>Final Tender:</source>
        <translation>À payer :</translation>
    </message>
    <message>
        <source>Final Tender</source>
        <translation>À payer</translation>
    </message>
    <message>
        <source>The amount due, after coupons</source>
        <translation>Le montant dû, après les bons</translation>
    </message>
    <message>
        <source>Special Modifications To Total (coupons) :</source>
        <translation>Corrections du total (bons de réduction) :</translation>
    </message>
    <message>
        <source>Subtract from Total</source>
        <translation>Déduire du total</translation>
    </message>
    <message>
        <source>Take a coupon amount off the final tender</source>
        <translation>Déduire le montant d’un bon du total à payer</translation>
    </message>
    <message>
        <source>Add to Total</source>
        <translation>Ajouter au total</translation>
    </message>
    <message>
        <source>Add an amount to the final tender</source>
        <translation>Ajouter un montant au total à payer</translation>
    </message>
    <message>
        <source>Ammount Paid (Do Not Type &apos;$&apos;) :</source>
        <translation>Montant reçu (sans taper &apos;$&apos;) :</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Montant reçu</translation>
    </message>
    <message>
        <source>What the customer paid, digits and a point</source>
        <translation>Ce que le client a donné, chiffres et un point</translation>
    </message>
    <message>
        <source>Compute Change</source>
        <translation>Calculer la monnaie</translation>
    </message>
    <message>
        <source>Show the change and how to pay it out</source>
        <translation>Afficher la monnaie à rendre et comment la rendre</translation>
    </message>
    <message>
        <source>What rounding the cash total changed</source>
        <translation>Ce que l’arrondi a changé au total en espèces</translation>
    </message>
    <message>
        <source>Amount Paid (Do Not Type &apos;%1&apos;) :</source>
        <translation>Montant reçu (sans taper &apos;%1&apos;) :</translation>
    </message>
    <message>
        <source>How the tender is paid: F5 in cash, F6 by card, F7 part by card and the rest in cash; a click chooses too</source>
        <translation>Mode de paiement : F5 en espèces, F6 par carte, F7 une partie par carte et le reste en espèces ; un clic permet aussi de choisir</translation>
    </message>
    <message>
        <source>In cash	F5</source>
        <translation>En espèces	F5</translation>
    </message>
    <message>
        <source>By card	F6</source>
        <translation>Par carte	F6</translation>
    </message>
    <message>
        <source>Part by card, the rest in cash	F7</source>
        <translation>Une partie par carte, le reste en espèces	F7</translation>
    </message>
</context>
<context>
    <name>tillwick::RegisterWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Register pages</source>
        <translation>Pages de la caisse</translation>
    </message>
    <message>
        <source>Purchase rings up a sale; Edit Inventory keeps the items for sale</source>
        <translation>Vente enregistre une vente ; Modifier le stock tient la liste des articles</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Modifier le stock</translation>
    </message>
    <message>
        <source>The sales record needs a look: %1.</source>
        <translation>Le journal des ventes demande votre attention : %1.</translation>
    </message>
    <message>
        <source>Day Still Open</source>
        <translation>Journée encore ouverte</translation>
    </message>
    <message>
        <source>The day of %1 is still open (%2 %3, %4 cash taken): it stays open until it is closed with the count of the drawer. To count the drawer and close it now, type &apos;yes&apos; into the box below; to carry on with it, leave the box empty.</source>
        <translation>La journée du %1 est encore ouverte (%2 %3, %4 encaissés en espèces) : elle reste ouverte jusqu’à sa clôture avec le comptage de la caisse. Pour compter la caisse et la clôturer maintenant, tapez « oui » dans la case ci-dessous ; pour continuer cette journée, laissez la case vide.</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>vente</translation>
    </message>
    <message>
        <source>sales</source>
        <translation>ventes</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>The day still open is in %1: the register goes on in %1 until the day is closed; then %2 takes over.</source>
        <translation>La journée encore ouverte est en %1 : la caisse reste en %1 jusqu’à la clôture de la journée ; ensuite, %2 prend le relais.</translation>
    </message>
    <message>
        <source>No sale of the day is completed yet: there is no receipt to print.</source>
        <translation>Aucune vente du jour n’est encore terminée : il n’y a pas de ticket à imprimer.</translation>
    </message>
    <message>
        <source>Printing a copy of the receipt of sale %1</source>
        <translation>Impression d’une copie du ticket de la vente %1</translation>
    </message>
    <message>
        <source>The register could not note &quot;%1&quot; as the inventory to open at the next start: %2.</source>
        <translation>La caisse n’a pas pu retenir « %1 » comme le stock à ouvrir au prochain démarrage : %2.</translation>
    </message>
    <message>
        <source>Printing the receipt of sale %1</source>
        <translation>Impression du ticket de la vente %1</translation>
    </message>
</context>
<context>
    <name>tillwick::Sale</name>
    <message>
        <source>Impossible: No More of that Item In Inventory</source>
        <translation>Impossible : cet article n’est plus en stock</translation>
    </message>
    <message>
        <source>Correct the item on the &quot;Edit Inventory&quot; tab.</source>
        <translation>Corrigez l’article dans l’onglet « Modifier le stock ».</translation>
    </message>
    <message>
        <source>The total of this purchase is too large for the register.</source>
        <translation>Le total de cet achat est trop grand pour la caisse.</translation>
    </message>
    <message>
        <source>No item with code %1</source>
        <translation>Aucun article avec le code %1</translation>
    </message>
    <message>
        <source>the quantity in stock of %1</source>
        <translation>la quantité en stock de %1</translation>
    </message>
    <message>
        <source>%1, %2, total %3</source>
        <translation>%1, %2, total %3</translation>
    </message>
    <message>
        <source>the price of %1</source>
        <translation>le prix de %1</translation>
    </message>
    <message>
        <source>the tax percentage</source>
        <translation>le taux de taxe</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n’a donné aucune raison</translation>
    </message>
    <message>
        <source>This sale could not be written to the sales record: %1. The sale itself goes on.</source>
        <translation>Cette vente n’a pas pu être écrite dans le journal des ventes : %1. La vente elle-même continue.</translation>
    </message>
    <message>
        <source>%1 removed, total %2</source>
        <translation>%1 retiré, total %2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>How much to Add?(ex. 1.95 , 2)</source>
        <translation>Combien ajouter ? (ex. 1.95 ou 2)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Déduire</translation>
    </message>
    <message>
        <source>How much to subtract?(ex. 1.95 , 2)</source>
        <translation>Combien déduire ? (ex. 1.95 ou 2)</translation>
    </message>
    <message>
        <source>the amount to add</source>
        <translation>le montant à ajouter</translation>
    </message>
    <message>
        <source>the amount to subtract</source>
        <translation>le montant à déduire</translation>
    </message>
    <message>
        <source>Final tender %1</source>
        <translation>À payer %1</translation>
    </message>
    <message>
        <source>Delete All?</source>
        <translation>Tout supprimer ?</translation>
    </message>
    <message>
        <source>To Continue with Deletion of Current Purchase, type &apos;yes&apos; into the box(without the quotes)</source>
        <translation>Pour supprimer tout l’achat en cours, tapez « oui » (sans les guillemets) dans la case</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Sale cleared</source>
        <translation>Vente effacée</translation>
    </message>
    <message>
        <source>Final tender %1, %2</source>
        <translation>À payer %1, %2</translation>
    </message>
    <message>
        <source>Rounded %1</source>
        <translation>Arrondi %1</translation>
    </message>
    <message>
        <source>Paid in cash: %1</source>
        <translation>Paiement en espèces : %1</translation>
    </message>
    <message>
        <source>Paid by card: %1</source>
        <translation>Paiement par carte : %1</translation>
    </message>
    <message>
        <source>Card and Cash</source>
        <translation>Carte et espèces</translation>
    </message>
    <message>
        <source>How much of %1 is paid by card? The rest is paid in cash.</source>
        <translation>Quelle part de %1 est payée par carte ? Le reste est payé en espèces.</translation>
    </message>
    <message>
        <source>the amount paid by card</source>
        <translation>le montant payé par carte</translation>
    </message>
    <message>
        <source>The amount paid by card must be more than nothing and at most the tender, %1: not %2.</source>
        <translation>Le montant payé par carte doit être supérieur à zéro et au plus égal au montant à payer, %1 : pas %2.</translation>
    </message>
    <message>
        <source>%1 by card, %2 in cash</source>
        <translation>%1 par carte, %2 en espèces</translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation>Paiement en espèces</translation>
    </message>
    <message>
        <source>Paid by card</source>
        <translation>Paiement par carte</translation>
    </message>
    <message>
        <source>Card %1 + cash</source>
        <translation>Carte %1 + espèces</translation>
    </message>
    <message>
        <source>This sale is paid by card: there is no change to give.</source>
        <translation>Cette vente est payée par carte : il n’y a pas de monnaie à rendre.</translation>
    </message>
</context>
<context>
    <name>tillwick::SettingsFile</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>ce n’est pas du JSON (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>it holds no object of settings</source>
        <translation>il ne contient aucun objet de réglages</translation>
    </message>
    <message>
        <source>its currency is not a code of three capital letters</source>
        <translation>sa devise n’est pas un code de trois lettres majuscules</translation>
    </message>
    <message>
        <source>its notes and coins held are not a list</source>
        <translation>ses billets et pièces ne sont pas une liste</translation>
    </message>
    <message>
        <source>a note or coin held is not a face value such as &quot;0.05&quot;</source>
        <translation>un billet ou une pièce n’est pas une valeur faciale comme « 0.05 »</translation>
    </message>
    <message>
        <source>its cash rounding is neither true nor false</source>
        <translation>son arrondi n’est ni true ni false</translation>
    </message>
    <message>
        <source>its language is not one the register speaks (%1)</source>
        <translation>sa langue n’est pas une langue de la caisse (%1)</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. The register uses its defaults.</source>
        <translation>Le fichier de réglages %1 n’a pas pu être lu : %2. La caisse utilise ses réglages par défaut.</translation>
    </message>
    <message>
        <source>it is far larger than a settings file</source>
        <translation>il est bien plus grand qu’un fichier de réglages</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged: %2. It is kept as %3, and the register uses its defaults.</source>
        <translation>Le fichier de réglages %1 est endommagé : %2. Il est conservé sous %3, et la caisse utilise ses réglages par défaut.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged: %2, and could not be kept aside (%3). The register uses its defaults and will not write over it.</source>
        <translation>Le fichier de réglages %1 est endommagé : %2, et il n’a pas pu être mis de côté (%3). La caisse utilise ses réglages par défaut et ne l’écrasera pas.</translation>
    </message>
    <message>
        <source>the damaged settings file %1 is still there: move it away first</source>
        <translation>le fichier de réglages endommagé %1 est toujours là : déplacez-le d’abord</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>its receipts are neither true nor false</source>
        <translation>ses tickets ne sont ni true ni false</translation>
    </message>
    <message>
        <source>the seller&apos;s name is not a text of at most %1 characters</source>
        <translation>le nom du vendeur n’est pas un texte d’au plus %1 caractères</translation>
    </message>
    <message>
        <source>the seller&apos;s address is not a text of at most %1 characters</source>
        <translation>l’adresse du vendeur n’est pas un texte d’au plus %1 caractères</translation>
    </message>
    <message>
        <source>its receipt after each sale is neither true nor false</source>
        <translation>son ticket après chaque vente n’est ni true ni false</translation>
    </message>
    <message>
        <source>its receipt printer is not a name of at most %1 characters</source>
        <translation>son imprimante de tickets n’est pas un nom d’au plus %1 caractères</translation>
    </message>
    <message>
        <source>its receipt paper is not one of %1</source>
        <translation>son papier de ticket n’est pas l’un de %1</translation>
    </message>
    <message>
        <source>its keeping of the stock is neither true nor false</source>
        <translation>sa tenue du stock n’est ni true ni false</translation>
    </message>
    <message>
        <source>its last inventory is not a plain file name</source>
        <translation>son dernier stock n’est pas un simple nom de fichier</translation>
    </message>
    <message>
        <source>its product barcodes are neither true nor false</source>
        <translation>son réglage des codes-barres des produits n’est ni true ni false</translation>
    </message>
    <message>
        <source>its card payments are neither true nor false</source>
        <translation>le paiement par carte n’est ni true ni false</translation>
    </message>
</context>
<context>
    <name>tillwick::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>&amp;Currency:</source>
        <translation>&amp;Devise :</translation>
    </message>
    <message>
        <source>Close the day first to change the currency.</source>
        <translation>Clôturez d’abord la journée pour changer de devise.</translation>
    </message>
    <message>
        <source>Currency: %1</source>
        <translation>Devise : %1</translation>
    </message>
    <message>
        <source>Notes and coins &amp;held:</source>
        <translation>&amp;Billets et pièces en caisse :</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The language changes when Tillwick starts again.</source>
        <translation>La langue change au prochain démarrage de Tillwick.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cash rounding:</source>
        <translation>Arrondi :</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2. Nothing was changed.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1 : %2. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Take cards beside cash (F5 cash, F6 card, F7 part by card)</source>
        <translation>Accepter la carte en plus des espèces (F5 espèces, F6 carte, F7 en partie par carte)</translation>
    </message>
    <message>
        <source>&amp;Receipts</source>
        <translation>&amp;Tickets</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>F8 prints the last sale&apos;s receipt; the day window prints any sale&apos;s again</source>
        <translation>F8 imprime le ticket de la dernière vente ; la fenêtre du jour réimprime celui de n’importe quelle vente</translation>
    </message>
    <message>
        <source>Seller&apos;s &amp;name:</source>
        <translation>&amp;Nom du vendeur :</translation>
    </message>
    <message>
        <source>Seller&apos;s a&amp;ddress:</source>
        <translation>A&amp;dresse du vendeur :</translation>
    </message>
    <message>
        <source>Roll, 80 mm wide</source>
        <translation>Rouleau de 80 mm</translation>
    </message>
    <message>
        <source>Roll, 58 mm wide</source>
        <translation>Rouleau de 58 mm</translation>
    </message>
    <message>
        <source>A4 sheet</source>
        <translation>Feuille A4</translation>
    </message>
    <message>
        <source>Letter sheet</source>
        <translation>Feuille Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>The desktop&apos;s default printer</source>
        <translation>Imprimante par défaut du bureau</translation>
    </message>
    <message>
        <source>PDF files in the receipts folder</source>
        <translation>Fichiers PDF dans le dossier des tickets</translation>
    </message>
    <message>
        <source>Pr&amp;inter:</source>
        <translation>Imp&amp;rimante :</translation>
    </message>
    <message>
        <source>Print a receipt after each &amp;sale</source>
        <translation>Imprimer un ticket après chaque &amp;vente</translation>
    </message>
    <message>
        <source>Open the last inventory at the start and keep its stock saved after each sale</source>
        <translation>Ouvrir le dernier stock au démarrage et l’enregistrer après chaque vente</translation>
    </message>
    <message>
        <source>Stock:</source>
        <translation>Stock :</translation>
    </message>
    <message>
        <source>&amp;Product barcodes (EAN-13, EAN-8, UPC-A)</source>
        <translation>Codes-barres des &amp;produits (EAN-13, EAN-8, UPC-A)</translation>
    </message>
    <message>
        <source>Codes of 8, 12 or 13 digits, their check digit verified. The register&apos;s own codes of 1 to 3 digits still work.</source>
        <translation>Codes de 8, 12 ou 13 chiffres, dont la clé de contrôle est vérifiée. Les codes propres à la caisse, de 1 à 3 chiffres, restent valables.</translation>
    </message>
    <message>
        <source>Barcodes:</source>
        <translation>Codes-barres :</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Paiements :</translation>
    </message>
</context>
<context>
    <name>tillwick::SingleInstance</name>
    <message>
        <source>it could not be written (the disk may be full)</source>
        <translation>il n’a pas pu être écrit (le disque est peut-être plein)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation>il n’a pas pu être créé</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>Le dossier de données %1 ne peut pas être créé : %2.</translation>
    </message>
    <message>
        <source>A Tillwick register on the computer %1 is using the data folder %2. Close that register, and start Tillwick again.</source>
        <translation>Une caisse Tillwick sur l’ordinateur %1 utilise le dossier de données %2. Fermez cette caisse, puis relancez Tillwick.</translation>
    </message>
    <message>
        <source>Another Tillwick register (process %1) is using the data folder %2, but it does not answer. Close that register, or end it, and start Tillwick again.</source>
        <translation>Une autre caisse Tillwick (processus %1) utilise le dossier de données %2, mais elle ne répond pas. Fermez cette caisse ou arrêtez-la, puis relancez Tillwick.</translation>
    </message>
    <message>
        <source>The data folder %1 is locked, but its lock file %2 does not say by whom. If no Tillwick register is running, remove that file and start Tillwick again.</source>
        <translation>Le dossier de données %1 est verrouillé, mais son fichier de verrou %2 n’indique pas par qui. Si aucune caisse Tillwick ne tourne, supprimez ce fichier et relancez Tillwick.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2.</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé : %2.</translation>
    </message>
</context>
<context>
    <name>tillwick::UnreadableText</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is too large for the register.</source>
        <translation>%1 vaut « %2 », c’est trop grand pour la caisse.</translation>
    </message>
    <message>
        <source>%1 is empty; it must be a number.</source>
        <translation>%1 est vide ; il faut un nombre.</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is not a number.</source>
        <translation>%1 vaut « %2 », ce n’est pas un nombre.</translation>
    </message>
</context>
<context>
    <name>tillwick::about::AboutWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>Tillwick is a simple cash register for people who have none: start it on a laptop at a bake sale, a school fair or a garage sale and ring up the sales. Suggestions and comments are welcome by e-mail to tillwick@example.com.</source>
        <translation>Tillwick est une caisse simple pour ceux qui n’en ont pas : lancez-la sur un portable à une kermesse, une fête d’école ou un vide-grenier et enregistrez les ventes. Suggestions et remarques bienvenues à tillwick@example.com.</translation>
    </message>
    <message>
        <source>Tillwick comes with no warranty of any kind. Check the totals and the change it shows before you rely on them.</source>
        <translation>Tillwick est fourni sans aucune garantie. Vérifiez les totaux et la monnaie affichés avant de vous y fier.</translation>
    </message>
    <message>
        <source>Tillwick icon</source>
        <translation>Icône de Tillwick</translation>
    </message>
    <message>
        <source>The program&apos;s icon: a small cash register</source>
        <translation>L’icône du programme : une petite caisse enregistreuse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;système...</translation>
    </message>
</context>
<context>
    <name>tillwick::files::AtomicFile</name>
    <message>
        <source>an unknown error</source>
        <translation>une erreur inconnue</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ses liens symboliques tournent en boucle</translation>
    </message>
    <message>
        <source>it lies at the end of more than %1 symbolic links</source>
        <translation>il se trouve au bout de plus de %1 liens symboliques</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>tillwick::profile::ProfileFile</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la mémoire ne suffit pas pour le lire</translation>
    </message>
    <message>
        <source>it is too large: more than %1 MiB</source>
        <translation>il est trop grand : plus de %1 Mio</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>il a plus de %1 lignes</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>tillwick::receipt::ReceiptMaker</name>
    <message>
        <source>COPY</source>
        <translation>COPIE</translation>
    </message>
    <message>
        <source>Sale %1</source>
        <translation>Vente %1</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Tax %1%</source>
        <translation>Taxe %1 %</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>À payer</translation>
    </message>
    <message>
        <source>Cash rounding</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Espèces</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Monnaie</translation>
    </message>
</context>
<context>
    <name>tillwick::receipt::ReceiptPrinter</name>
    <message>
        <source>%1: the receipt could not be printed: %2. The sale is recorded all the same.</source>
        <translation>%1 : le ticket n’a pas pu être imprimé : %2. La vente est tout de même enregistrée.</translation>
    </message>
    <message>
        <source>%1: receipt written to %2</source>
        <translation>%1 : ticket écrit dans %2</translation>
    </message>
    <message>
        <source>%1: receipt printed</source>
        <translation>%1 : ticket imprimé</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>no printer is set up on this computer</source>
        <translation>aucune imprimante n’est configurée sur cet ordinateur</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not set up on this computer</source>
        <translation>l’imprimante « %1 » n’est pas configurée sur cet ordinateur</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cannot be used</source>
        <translation>l’imprimante « %1 » ne peut pas être utilisée</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take it</source>
        <translation>l’imprimante « %1 » ne l’a pas accepté</translation>
    </message>
    <message>
        <source>Receipt roll</source>
        <translation>Rouleau de tickets</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>il n’a pas pu être commencé</translation>
    </message>
    <message>
        <source>its next page could not be started</source>
        <translation>sa page suivante n’a pas pu être commencée</translation>
    </message>
    <message>
        <source>it could not be finished</source>
        <translation>il n’a pas pu être terminé</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take it: %2</source>
        <translation>l’imprimante « %1 » ne l’a pas accepté : %2</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayBook</name>
    <message>
        <source>Please give a reason.</source>
        <translation>Veuillez indiquer un motif.</translation>
    </message>
    <message>
        <source>The reason is too long: at most %1 characters.</source>
        <translation>Le motif est trop long : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The day is closed: its sales cannot be voided any more.</source>
        <translation>La journée est clôturée : ses ventes ne peuvent plus être annulées.</translation>
    </message>
    <message>
        <source>The sales record could not be read: %1</source>
        <translation>Le journal des ventes n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>There is no sale %1 this day.</source>
        <translation>Il n’y a pas de vente %1 ce jour-là.</translation>
    </message>
    <message>
        <source>Sale %1 is voided already.</source>
        <translation>La vente %1 est déjà annulée.</translation>
    </message>
    <message>
        <source>Sale %1 was not completed: it is not in the takings.</source>
        <translation>La vente %1 n’a pas été terminée : elle ne figure pas dans la recette.</translation>
    </message>
    <message>
        <source>The tender of sale %1 is out of range.</source>
        <translation>Le montant de la vente %1 est hors limites.</translation>
    </message>
    <message>
        <source>The float cannot be less than zero.</source>
        <translation>Le fond de caisse ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The amount must be more than zero.</source>
        <translation>Le montant doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>The count of the drawer cannot be read: each count must be zero or more, and the total zero or more.</source>
        <translation>Le comptage de la caisse est illisible : chaque nombre et le total doivent être positifs ou nuls.</translation>
    </message>
    <message>
        <source>A sale is being rung up: end it with New before closing the day.</source>
        <translation>Une vente est en cours : terminez-la avec « Nouveau » avant de clôturer la journée.</translation>
    </message>
    <message>
        <source>The day cannot be closed until the end of sale %1 is written to the sales record: %2</source>
        <translation>La journée ne peut pas être clôturée tant que la fin de la vente %1 n’est pas écrite dans le journal des ventes : %2</translation>
    </message>
    <message>
        <source>This day is closed already.</source>
        <translation>Cette journée est déjà clôturée.</translation>
    </message>
    <message>
        <source>There is nothing to close: no sale, float or pay in or out this day.</source>
        <translation>Il n’y a rien à clôturer : ni vente, ni fond de caisse, ni apport, ni retrait ce jour-là.</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayFiles</name>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1er</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1 (%2 day)</source>
        <translation>%1 (%2 journée)</translation>
    </message>
    <message>
        <source>the folder %1 of the sales record could not be read: %2</source>
        <translation>le dossier %1 du journal des ventes n’a pas pu être lu : %2</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayReport</name>
    <message>
        <source>Sales per hour</source>
        <translation>Ventes par heure</translation>
    </message>
    <message>
        <source>%1:00 to %2:00: 1 sale</source>
        <translation>de %1 h à %2 h : 1 vente</translation>
    </message>
    <message>
        <source>%1:00 to %2:00: %3 sales</source>
        <translation>de %1 h à %2 h : %3 ventes</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Gross takings (with tax)</source>
        <translation>Recette brute (taxes comprises)</translation>
    </message>
    <message>
        <source>Average sale</source>
        <translation>Vente moyenne</translation>
    </message>
    <message>
        <source>Tax in them</source>
        <translation>Dont taxes</translation>
    </message>
    <message>
        <source>Coupons added</source>
        <translation>Bons ajoutés</translation>
    </message>
    <message>
        <source>Coupons taken off</source>
        <translation>Bons déduits</translation>
    </message>
    <message>
        <source>Cash rounding</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Cash taken</source>
        <translation>Espèces encaissées</translation>
    </message>
    <message>
        <source>Some sums are too large for the register; the figures above leave out what did not fit.</source>
        <translation>Certaines sommes sont trop élevées pour la caisse ; les chiffres ci-dessus omettent ce qui ne tenait pas.</translation>
    </message>
    <message>
        <source>1 sale was paid short by %1 in all: each counts the cash paid (see Paid short below).</source>
        <translation>1 vente a été payée %1 de moins au total : elle compte pour les espèces reçues (voir Payé en moins ci-dessous).</translation>
    </message>
    <message>
        <source>%1 sales were paid short by %2 in all: each counts the cash paid (see Paid short below).</source>
        <translation>%1 ventes ont été payées %2 de moins au total : chacune compte pour les espèces reçues (voir Payé en moins ci-dessous).</translation>
    </message>
    <message>
        <source>Cash taken is what went into the drawer for the sales completed with New: each final tender (the gross takings with the coupons added and taken off) to the cent, or what was paid when it was less.</source>
        <translation>Les espèces encaissées sont ce qui est entré dans la caisse pour les ventes terminées par Nouveau : chaque montant à payer (la recette brute avec les bons ajoutés et déduits) au centime près, ou ce qui a été payé s’il était inférieur.</translation>
    </message>
    <message>
        <source>Where cash totals are rounded, each tender is counted as rounded: the cash rounding is in it.</source>
        <translation>Là où les totaux en espèces sont arrondis, chaque montant à payer compte arrondi : l’arrondi y est compris.</translation>
    </message>
    <message>
        <source>Items sold</source>
        <translation>Articles vendus</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Money (before tax)</source>
        <translation>Montant (hors taxes)</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Sales not counted</source>
        <translation>Ventes non comptées</translation>
    </message>
    <message>
        <source>1 sale was rung up but not completed with New: it is not in the figures above nor in the cash taken.</source>
        <translation>1 vente a été saisie mais pas terminée par Nouveau : elle ne figure ni dans les chiffres ci-dessus ni dans les espèces encaissées.</translation>
    </message>
    <message>
        <source>%1 sales were rung up but not completed with New: they are not in the figures above nor in the cash taken.</source>
        <translation>%1 ventes ont été saisies mais pas terminées par Nouveau : elles ne figurent ni dans les chiffres ci-dessus ni dans les espèces encaissées.</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Comment elle s’est terminée</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Last total</source>
        <translation>Dernier total</translation>
    </message>
    <message>
        <source>Unfinished: the program ended without New</source>
        <translation>Inachevée : le programme s’est arrêté sans Nouveau</translation>
    </message>
    <message>
        <source>Interrupted: the register stopped during the sale, which was closed at its next start</source>
        <translation>Interrompue : la caisse s’est arrêtée pendant la vente, qui a été close au démarrage suivant</translation>
    </message>
    <message>
        <source>Open: still being rung up, or not yet closed</source>
        <translation>Ouverte : encore en cours de saisie, ou pas encore close</translation>
    </message>
    <message>
        <source>The drawer</source>
        <translation>La caisse</translation>
    </message>
    <message>
        <source>Opening float</source>
        <translation>Fond de caisse</translation>
    </message>
    <message>
        <source>Paid in</source>
        <translation>Apports</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Retraits</translation>
    </message>
    <message>
        <source>Expected in the drawer</source>
        <translation>Attendu en caisse</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Compté</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 d’excédent</translation>
    </message>
    <message>
        <source>%1 short</source>
        <translation>%1 de manque</translation>
    </message>
    <message>
        <source>even</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>Over or short</source>
        <translation>Écart de caisse</translation>
    </message>
    <message>
        <source>The total counted was typed in.</source>
        <translation>Le total compté a été saisi directement.</translation>
    </message>
    <message>
        <source>Counted by note and coin: %1.</source>
        <translation>Compté par billet et pièce : %1.</translation>
    </message>
    <message>
        <source>Expected in the drawer is the opening float, with the cash taken and the money paid in, less the money paid out.</source>
        <translation>L’attendu en caisse est le fond de caisse, plus les espèces encaissées et les apports, moins les retraits.</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Fond de caisse</translation>
    </message>
    <message>
        <source>Paid short</source>
        <translation>Payé en moins</translation>
    </message>
    <message>
        <source>Tender</source>
        <translation>À payer</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Short by</source>
        <translation>Manque</translation>
    </message>
    <message>
        <source>Voided sales</source>
        <translation>Ventes annulées</translation>
    </message>
    <message>
        <source>1 sale was voided: not in the figures above nor in the cash taken.</source>
        <translation>1 vente a été annulée : elle ne figure ni dans les chiffres ci-dessus ni dans les espèces encaissées.</translation>
    </message>
    <message>
        <source>%1 sales were voided: not in the figures above nor in the cash taken.</source>
        <translation>%1 ventes ont été annulées : elles ne figurent ni dans les chiffres ci-dessus ni dans les espèces encaissées.</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of the pages, as &lt;html lang&gt; names it: de, fr, es</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Tillwick: sales of %1</source>
        <translation>Tillwick : ventes du %1</translation>
    </message>
    <message>
        <source>Sales of %1</source>
        <translation>Ventes du %1</translation>
    </message>
    <message>
        <source>The day opened second on this date (an earlier one was closed): its name is %1.</source>
        <translation>La journée a été ouverte en deuxième à cette date (une précédente a été clôturée) : son nom est %1.</translation>
    </message>
    <message>
        <source>The day opened as number %1 on this date (an earlier one was closed): its name is %2.</source>
        <translation>La journée a été ouverte en %1e à cette date (une précédente a été clôturée) : son nom est %2.</translation>
    </message>
    <message>
        <source>Closed on %1 at %2: this page is final.</source>
        <translation>Clôturée le %1 à %2 : cette page est définitive.</translation>
    </message>
    <message>
        <source>The sales record %1 could not be read: %2.</source>
        <translation>Le journal des ventes %1 n’a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>No sales were recorded on this day.</source>
        <translation>Aucune vente n’a été enregistrée ce jour-là.</translation>
    </message>
    <message>
        <source>No sale was completed on this day.</source>
        <translation>Aucune vente n’a été terminée ce jour-là.</translation>
    </message>
    <message>
        <source>Damaged lines</source>
        <translation>Lignes endommagées</translation>
    </message>
    <message>
        <source>1 line of the record could not be read and is left out above:</source>
        <translation>1 ligne du journal n’a pas pu être lue et est omise ci-dessus :</translation>
    </message>
    <message>
        <source>%1 lines of the record could not be read and are left out above:</source>
        <translation>%1 lignes du journal n’ont pas pu être lues et sont omises ci-dessus :</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>From the sales record %1, read %2.</source>
        <translation>D’après le journal des ventes %1, lu le %2.</translation>
    </message>
    <message>
        <source>the sales record holds no day %1</source>
        <translation>le journal des ventes n’a pas de journée %1</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>Taken by card</source>
        <translation>Encaissé par carte</translation>
    </message>
    <message>
        <source>Taken in all</source>
        <translation>Total encaissé</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DaySales</name>
    <message>
        <source>completed</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>inachevée</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Tender</source>
        <translation>À payer</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayWindow</name>
    <message>
        <source>Void Sale</source>
        <translation>Annuler vente</translation>
    </message>
    <message>
        <source>Voids the selected sale, with a reason: it stays in the record and leaves the takings</source>
        <translation>Annule la vente sélectionnée, avec un motif : elle reste dans le journal et sort de la recette</translation>
    </message>
    <message>
        <source>Opening Float</source>
        <translation>Fond de caisse</translation>
    </message>
    <message>
        <source>The cash in the drawer at the start of the day</source>
        <translation>Les espèces dans la caisse en début de journée</translation>
    </message>
    <message>
        <source>Pay In</source>
        <translation>Apport</translation>
    </message>
    <message>
        <source>Money put into the drawer, with a reason</source>
        <translation>Argent mis dans la caisse, avec un motif</translation>
    </message>
    <message>
        <source>Pay Out</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>Money taken out of the drawer, with a reason</source>
        <translation>Argent retiré de la caisse, avec un motif</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Cash taken:</source>
        <translation>Espèces :</translation>
    </message>
    <message>
        <source>Paid in:</source>
        <translation>Apports :</translation>
    </message>
    <message>
        <source>Paid out:</source>
        <translation>Retraits :</translation>
    </message>
    <message>
        <source>Voided:</source>
        <translation>Annulées :</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Attendu :</translation>
    </message>
    <message>
        <source>Count the drawer: how many of each bill and coin, or the total</source>
        <translation>Comptage : nombre de billets et de pièces de chaque valeur, ou le total</translation>
    </message>
    <message>
        <source>Hundreds</source>
        <translation>Billets de 100</translation>
    </message>
    <message>
        <source>Fifties</source>
        <translation>Billets de 50</translation>
    </message>
    <message>
        <source>Twenties</source>
        <translation>Billets de 20</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Billets de 10</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Billets de 5</translation>
    </message>
    <message>
        <source>How many hundred-dollar bills are in the drawer</source>
        <translation>Combien de billets de 100 dollars sont dans la caisse</translation>
    </message>
    <message>
        <source>How many fifty-dollar bills are in the drawer</source>
        <translation>Combien de billets de 50 dollars sont dans la caisse</translation>
    </message>
    <message>
        <source>How many twenty-dollar bills are in the drawer</source>
        <translation>Combien de billets de 20 dollars sont dans la caisse</translation>
    </message>
    <message>
        <source>How many ten-dollar bills are in the drawer</source>
        <translation>Combien de billets de 10 dollars sont dans la caisse</translation>
    </message>
    <message>
        <source>How many five-dollar bills are in the drawer</source>
        <translation>Combien de billets de 5 dollars sont dans la caisse</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Billets de 1</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Pièces 25 ¢</translation>
    </message>
    <message>
        <source>Dimes</source>
        <translation>Pièces 10 ¢</translation>
    </message>
    <message>
        <source>Nickels</source>
        <translation>Pièces 5 ¢</translation>
    </message>
    <message>
        <source>Pennies</source>
        <translation>Pièces 1 ¢</translation>
    </message>
    <message>
        <source>How many one-dollar bills are in the drawer</source>
        <translation>Combien de billets de 1 dollar sont dans la caisse</translation>
    </message>
    <message>
        <source>How many quarters are in the drawer</source>
        <translation>Combien de pièces de 25 cents sont dans la caisse</translation>
    </message>
    <message>
        <source>How many dimes are in the drawer</source>
        <translation>Combien de pièces de 10 cents sont dans la caisse</translation>
    </message>
    <message>
        <source>How many nickels are in the drawer</source>
        <translation>Combien de pièces de 5 cents sont dans la caisse</translation>
    </message>
    <message>
        <source>How many pennies are in the drawer</source>
        <translation>Combien de pièces de 1 cent sont dans la caisse</translation>
    </message>
    <message>
        <source>Or the total:</source>
        <translation>Ou le total :</translation>
    </message>
    <message>
        <source>Counted total</source>
        <translation>Total compté</translation>
    </message>
    <message>
        <source>The cash counted in the drawer, typed as one amount instead of the count of each bill and coin</source>
        <translation>Les espèces comptées dans la caisse, saisies en un seul montant au lieu du nombre de chaque billet et pièce</translation>
    </message>
    <message>
        <source>Counted:</source>
        <translation>Compté :</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Écart :</translation>
    </message>
    <message>
        <source>Close the Day</source>
        <translation>Clôturer la journée</translation>
    </message>
    <message>
        <source>Writes the count to the record and closes the day; its page is final</source>
        <translation>Écrit le comptage dans le journal et clôture la journée ; sa page devient définitive</translation>
    </message>
    <message>
        <source>Page from:</source>
        <translation>Page du :</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>au :</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>Ouvrir la page</translation>
    </message>
    <message>
        <source>Writes the page of the day, or of the days from the first date to the second, and opens it</source>
        <translation>Écrit la page de la journée, ou des journées de la première date à la seconde, et l’ouvre</translation>
    </message>
    <message>
        <source>even</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>over</source>
        <translation>excédent</translation>
    </message>
    <message>
        <source>short</source>
        <translation>manque</translation>
    </message>
    <message>
        <source> over</source>
        <translation> d’excédent</translation>
    </message>
    <message>
        <source> short</source>
        <translation> de manque</translation>
    </message>
    <message>
        <source>Sales of the Day</source>
        <translation>Ventes du jour</translation>
    </message>
    <message>
        <source>Sales of the day</source>
        <translation>Ventes du jour</translation>
    </message>
    <message>
        <source>The day&apos;s sales, newest first: number, time, items, tender, paid, change and state</source>
        <translation>Les ventes du jour, les plus récentes d’abord : numéro, heure, articles, à payer, reçu, monnaie et état</translation>
    </message>
    <message>
        <source>Page from</source>
        <translation>Page du</translation>
    </message>
    <message>
        <source>Page to</source>
        <translation>Page au</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Day of %1, %2: %3 %4</source>
        <translation>Journée du %1, %2 : %3 %4</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>clôturée</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>vente</translation>
    </message>
    <message>
        <source>sales</source>
        <translation>ventes</translation>
    </message>
    <message>
        <source>, %1 voided</source>
        <translation>, %1 annulée(s)</translation>
    </message>
    <message>
        <source>The record of %1 cannot be read: %2</source>
        <translation>Le journal du %1 est illisible : %2</translation>
    </message>
    <message>
        <source>The day is closed; the next sale opens a new day</source>
        <translation>La journée est clôturée ; la prochaine vente ouvre une nouvelle journée</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>non comptée</translation>
    </message>
    <message>
        <source>the counted total</source>
        <translation>le total compté</translation>
    </message>
    <message>
        <source>The count of %1, &quot;%2&quot;, is not a whole number.</source>
        <translation>Le nombre de « %1 », « %2 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>Select the sale to void in the list first.</source>
        <translation>Sélectionnez d’abord dans la liste la vente à annuler.</translation>
    </message>
    <message>
        <source>Sale %1 is voided already.</source>
        <translation>La vente %1 est déjà annulée.</translation>
    </message>
    <message>
        <source>Sale %1 is %2: it is not in the takings, so there is nothing to void. Only a sale ended with New can be voided.</source>
        <translation>La vente %1 est %2 : elle ne figure pas dans la recette, il n’y a donc rien à annuler. Seule une vente terminée avec « Nouveau » peut être annulée.</translation>
    </message>
    <message>
        <source>Why is sale %1 (%2) voided? Type the reason; the sale stays in the record and leaves the takings.</source>
        <translation>Pourquoi annuler la vente %1 (%2) ? Tapez le motif ; la vente reste dans le journal et sort de la recette.</translation>
    </message>
    <message>
        <source>Sale %1 could not be voided</source>
        <translation>La vente %1 n’a pas pu être annulée</translation>
    </message>
    <message>
        <source>Sale %1 voided, %2 out of the takings</source>
        <translation>Vente %1 annulée, %2 retirés de la recette</translation>
    </message>
    <message>
        <source>How much cash is in the drawer at the start of the day? (0 sets a mistaken float back)</source>
        <translation>Combien d’espèces y a-t-il dans la caisse en début de journée ? (0 annule un fond de caisse erroné)</translation>
    </message>
    <message>
        <source>opening float</source>
        <translation>fond de caisse</translation>
    </message>
    <message>
        <source>The opening float could not be set</source>
        <translation>Le fond de caisse n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Opening float %1</source>
        <translation>Fond de caisse %1</translation>
    </message>
    <message>
        <source>How much money is put into the drawer?</source>
        <translation>Combien d’argent est mis dans la caisse ?</translation>
    </message>
    <message>
        <source>amount paid in</source>
        <translation>montant de l’apport</translation>
    </message>
    <message>
        <source>What is the %1 for? (For example: change from the bank)</source>
        <translation>À quoi servent les %1 ? (Par exemple : monnaie de la banque)</translation>
    </message>
    <message>
        <source>The pay-in could not be written</source>
        <translation>L’apport n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Paid in %1, %2</source>
        <translation>Apport %1, %2</translation>
    </message>
    <message>
        <source>How much money is taken out of the drawer?</source>
        <translation>Combien d’argent est retiré de la caisse ?</translation>
    </message>
    <message>
        <source>amount paid out</source>
        <translation>montant du retrait</translation>
    </message>
    <message>
        <source>What is the %1 for? (For example: ice)</source>
        <translation>À quoi servent les %1 ? (Par exemple : de la glace)</translation>
    </message>
    <message>
        <source>The pay-out could not be written</source>
        <translation>Le retrait n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Paid out %1, %2</source>
        <translation>Retrait %1, %2</translation>
    </message>
    <message>
        <source>This day is closed already.</source>
        <translation>Cette journée est déjà clôturée.</translation>
    </message>
    <message>
        <source>Count the drawer first: type how many of each bill and coin are in it, or the total.</source>
        <translation>Comptez d’abord la caisse : tapez le nombre de billets et de pièces de chaque valeur, ou le total.</translation>
    </message>
    <message>
        <source>Counted %1 against %2 expected: %3. To close the day of %4 and write its final page, type &apos;yes&apos; into the box below.</source>
        <translation>Compté %1 pour %2 attendus : %3. Pour clôturer la journée du %4 et écrire sa page définitive, tapez « oui » dans la case ci-dessous.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>The day could not be closed</source>
        <translation>La journée n’a pas pu être clôturée</translation>
    </message>
    <message>
        <source>counted %1, expected %2, %3</source>
        <translation>compté %1, attendu %2, %3</translation>
    </message>
    <message>
        <source>The day is closed, but its final page could not be written to %1: %2. Open Page writes it again.</source>
        <translation>La journée est clôturée, mais sa page définitive n’a pas pu être écrite dans %1 : %2. « Ouvrir la page » l’écrit à nouveau.</translation>
    </message>
    <message>
        <source>Day closed: %1. The next sale opens a new day.</source>
        <translation>Journée clôturée : %1. La prochaine vente ouvre une nouvelle journée.</translation>
    </message>
    <message>
        <source>The page&apos;s first day, %1, comes after its last, %2. Set the dates again.</source>
        <translation>Le premier jour de la page, %1, vient après le dernier, %2. Corrigez les dates.</translation>
    </message>
    <message>
        <source>The sales record holds no day on %1: there is no page to open.</source>
        <translation>Le journal des ventes n’a aucune journée le %1 : il n’y a pas de page à ouvrir.</translation>
    </message>
    <message>
        <source>The page could not be written to %1: %2.</source>
        <translation>La page n’a pas pu être écrite dans %1 : %2.</translation>
    </message>
    <message>
        <source>Page of %1</source>
        <translation>Page du %1</translation>
    </message>
    <message>
        <source>Page of %1 to %2</source>
        <translation>Page du %1 au %2</translation>
    </message>
    <message>
        <source>The page is written to %1, but no web browser could be started. You can open the page yourself in any browser.</source>
        <translation>La page est enregistrée dans %1, mais aucun navigateur web n’a pu être lancé. Vous pouvez ouvrir la page vous-même dans n’importe quel navigateur.</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 ouverte</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>The currency, the notes and coins in the drawer, cash rounding and the language (F10)</source>
        <translation>La devise, les billets et pièces en caisse, l’arrondi et la langue (F10)</translation>
    </message>
    <message>
        <source>The count of hundreds, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de billets de 100, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The count of fifties, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de billets de 50, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The count of twenties, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de billets de 20, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The count of tens, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de billets de 10, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The count of fives, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de billets de 5, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The count of ones, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de billets de 1, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The count of quarters, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de pièces de 25 ¢, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The count of dimes, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de pièces de 10 ¢, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The count of nickels, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de pièces de 5 ¢, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The count of pennies, &quot;%1&quot;, is not a whole number.</source>
        <translation>Le nombre de pièces de 1 ¢, « %1 », n’est pas un nombre entier.</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>billets de %1</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>pièces de %1</translation>
    </message>
    <message>
        <source>How many of them are in the drawer</source>
        <translation>Combien il y en a dans la caisse</translation>
    </message>
    <message>
        <source>The opening float cannot be less than zero: %1.</source>
        <translation>Le fond de caisse ne peut pas être négatif : %1.</translation>
    </message>
    <message>
        <source>The amount paid in must be more than zero, not %1.</source>
        <translation>Le montant de l’apport doit être supérieur à zéro, pas %1.</translation>
    </message>
    <message>
        <source>The amount paid out must be more than zero, not %1.</source>
        <translation>Le montant du retrait doit être supérieur à zéro, pas %1.</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Carte :</translation>
    </message>
    <message>
        <source>Print Receipt</source>
        <translation>Imprimer ticket</translation>
    </message>
    <message>
        <source>Prints the selected sale&apos;s receipt again, marked as a copy (F8 prints the last sale&apos;s)</source>
        <translation>Réimprime le ticket de la vente choisie, marqué comme copie (F8 imprime celui de la dernière vente)</translation>
    </message>
    <message>
        <source>Select the sale whose receipt to print in the list first.</source>
        <translation>Choisissez d’abord dans la liste la vente dont le ticket est à imprimer.</translation>
    </message>
    <message>
        <source>Sale %1 is %2: only a sale ended with New has a receipt.</source>
        <translation>La vente %1 est %2 : seule une vente terminée par « Nouveau » a un ticket.</translation>
    </message>
    <message>
        <source>Taken:</source>
        <translation>Total :</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SalesCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>broken quotes</source>
        <translation>guillemets cassés</translation>
    </message>
    <message>
        <source>%1 columns instead of %2</source>
        <translation>%1 colonnes au lieu de %2</translation>
    </message>
    <message>
        <source>no time of sale at the end (cut short?)</source>
        <translation>pas d’heure de vente à la fin (tronquée ?)</translation>
    </message>
    <message>
        <source>12 columns instead of 11</source>
        <translation>12 colonnes au lieu de 11</translation>
    </message>
    <message>
        <source>no time in its time column (cut short?)</source>
        <translation>pas d’heure dans sa colonne d’heure (tronquée ?)</translation>
    </message>
    <message>
        <source>an unknown kind of line</source>
        <translation>un type de ligne inconnu</translation>
    </message>
    <message>
        <source>11 columns instead of 12</source>
        <translation>11 colonnes au lieu de 12</translation>
    </message>
    <message>
        <source>a line of the drawer with a sale number</source>
        <translation>une ligne de caisse avec un numéro de vente</translation>
    </message>
    <message>
        <source>no sale number</source>
        <translation>pas de numéro de vente</translation>
    </message>
    <message>
        <source>a note with a broken %-escape</source>
        <translation>une note avec un codage % cassé</translation>
    </message>
    <message>
        <source>an item without a price</source>
        <translation>un article sans prix</translation>
    </message>
    <message>
        <source>an item without its price, tax or total</source>
        <translation>un article sans son prix, sa taxe ou son total</translation>
    </message>
    <message>
        <source>a name with a broken %-escape</source>
        <translation>un nom avec un codage % cassé</translation>
    </message>
    <message>
        <source>a tender without its tax or total</source>
        <translation>un montant à payer sans sa taxe ou son total</translation>
    </message>
    <message>
        <source>a coupon without an amount</source>
        <translation>un bon sans montant</translation>
    </message>
    <message>
        <source>an amount paid without its change</source>
        <translation>un montant reçu sans sa monnaie</translation>
    </message>
    <message>
        <source>a sale without its tax, total or tender</source>
        <translation>une vente sans sa taxe, son total ou son montant à payer</translation>
    </message>
    <message>
        <source>a cash rounding that is not a number</source>
        <translation>un arrondi qui n’est pas un nombre</translation>
    </message>
    <message>
        <source>an amount paid or change that is not a number</source>
        <translation>un montant reçu ou une monnaie qui n’est pas un nombre</translation>
    </message>
    <message>
        <source>a closing line with more than its tax and total</source>
        <translation>une ligne de clôture avec plus que sa taxe et son total</translation>
    </message>
    <message>
        <source>a void without the tender it takes back</source>
        <translation>une annulation sans le montant qu’elle reprend</translation>
    </message>
    <message>
        <source>a line of the drawer without its amount</source>
        <translation>une ligne de caisse sans son montant</translation>
    </message>
    <message>
        <source>a currency line without an ISO 4217 code</source>
        <translation>une ligne de devise sans code ISO 4217</translation>
    </message>
    <message>
        <source>a close without the cash expected and counted</source>
        <translation>une clôture sans les espèces attendues et comptées</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SalesDay</name>
    <message>
        <source>part of sale %1, which has no closing &quot;sale&quot; line</source>
        <translation>partie de la vente %1, qui n’a pas de ligne « sale » de clôture</translation>
    </message>
    <message>
        <source>a second close of the day</source>
        <translation>une deuxième clôture de la journée</translation>
    </message>
    <message>
        <source>written after the day was closed</source>
        <translation>écrite après la clôture de la journée</translation>
    </message>
    <message>
        <source>a second end of sale %1</source>
        <translation>une deuxième fin de la vente %1</translation>
    </message>
    <message>
        <source>a step of sale %1 after its end</source>
        <translation>une étape de la vente %1 après sa fin</translation>
    </message>
    <message>
        <source>a deleted item that sale %1 did not ring up</source>
        <translation>un article supprimé que la vente %1 n’avait pas enregistré</translation>
    </message>
    <message>
        <source>a void of sale %1, which is not in the record</source>
        <translation>une annulation de la vente %1, absente du journal</translation>
    </message>
    <message>
        <source>sale %1 was voided already</source>
        <translation>la vente %1 était déjà annulée</translation>
    </message>
    <message>
        <source>a void of sale %1, which was not completed</source>
        <translation>une annulation de la vente %1, qui n’avait pas été terminée</translation>
    </message>
    <message>
        <source>a currency named after the day began</source>
        <translation>une devise indiquée après le début de la journée</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SalesLog</name>
    <message>
        <source>the sales record %1 could not be written: %2</source>
        <translation>le journal des ventes %1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>the folder %1 of the sales record could not be created</source>
        <translation>le dossier %1 du journal des ventes n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the sales record %1 could not be flushed to disk: %2</source>
        <translation>le journal des ventes %1 n’a pas pu être écrit sur le disque : %2</translation>
    </message>
    <message>
        <source>the end of sale %1 is not in the sales record yet: %2</source>
        <translation>la fin de la vente %1 n’est pas encore dans le journal des ventes : %2</translation>
    </message>
    <message>
        <source>the end of sale %1 could not be written (%2); it is kept, and written before the record&apos;s next line</source>
        <translation>la fin de la vente %1 n’a pas pu être écrite (%2) ; elle est gardée et sera écrite avant la prochaine ligne du journal</translation>
    </message>
    <message>
        <source>sale %1 is being written</source>
        <translation>la vente %1 est en cours d’écriture</translation>
    </message>
    <message>
        <source>the folder %1 could not be read: %2</source>
        <translation>le dossier %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>%1 stays where it is: %2 is there already</source>
        <translation>%1 reste où il est : %2 existe déjà</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 n’a pas pu être déplacé vers %2 : %3</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SpanReport</name>
    <message>
        <source>even</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 d’excédent</translation>
    </message>
    <message>
        <source>%1 short</source>
        <translation>%1 de manque</translation>
    </message>
    <message>
        <source> (%1 day)</source>
        <comment>%1: the day&apos;s number on its date; the English has an ordinal (2nd), the other languages get the number (2) and write its ordinal mark themselves</comment>
        <translation> (%1e journée)</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>not closed</source>
        <translation>non clôturée</translation>
    </message>
    <message>
        <source>(%1 damaged)</source>
        <translation>(%1 endommagées)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one date to another</comment>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Tillwick: sales of %1</source>
        <translation>Tillwick : ventes du %1</translation>
    </message>
    <message>
        <source>Sales of %1</source>
        <translation>Ventes du %1</translation>
    </message>
    <message>
        <source>The folder of the sales record could not be read: %1.</source>
        <translation>Le dossier du journal des ventes n’a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>No sales were recorded in these days.</source>
        <translation>Aucune vente n’a été enregistrée ces jours-là.</translation>
    </message>
    <message>
        <source>1 day with a sales record.</source>
        <translation>1 journée avec un journal des ventes.</translation>
    </message>
    <message>
        <source>%1 days with a sales record.</source>
        <translation>%1 journées avec un journal des ventes.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Journée</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Gross (with tax)</source>
        <translation>Brut (TTC)</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Cash taken</source>
        <translation>Espèces encaissées</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Over or short</source>
        <translation>Écart de caisse</translation>
    </message>
    <message>
        <source>(1 day closed)</source>
        <translation>(1 journée clôturée)</translation>
    </message>
    <message>
        <source>(%1 days closed)</source>
        <translation>(%1 journées clôturées)</translation>
    </message>
    <message>
        <source>Total in %1</source>
        <translation>Total en %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>These days were sold in %1 currencies: each has its own total, and no sum adds two of them.</source>
        <translation>Ces journées ont été vendues en %1 devises : chacune a son propre total, et aucune somme n’en additionne deux.</translation>
    </message>
    <message>
        <source>Some sums are too large for the register; the figures above leave out what did not fit.</source>
        <translation>Certaines sommes sont trop élevées pour la caisse ; les chiffres ci-dessus omettent ce qui ne tenait pas.</translation>
    </message>
    <message>
        <source>Sales are those completed with New and not voided; cash taken is what they put into the drawer: each final tender to the cent, or what was paid when it was less. A day runs from its first sale until it is closed with the count of the drawer, and is listed under the date it trades on (that of its first sale); over or short is the count less the cash the drawer should hold.</source>
        <translation>Les ventes sont celles terminées par Nouveau et non annulées ; les espèces encaissées sont ce qu’elles ont mis dans la caisse : chaque montant à payer au centime près, ou ce qui a été payé s’il était inférieur. Une journée va de sa première vente jusqu’à sa clôture avec le comptage de la caisse, et figure à la date où elle vend (celle de sa première vente) ; l’écart de caisse est le comptage moins les espèces que la caisse devrait contenir.</translation>
    </message>
    <message>
        <source>1 sale rung up but not completed is left out: see the days&apos; own pages.</source>
        <translation>1 vente saisie mais pas terminée est omise : voir les pages des journées.</translation>
    </message>
    <message>
        <source>%1 sales rung up but not completed are left out: see the days&apos; own pages.</source>
        <translation>%1 ventes saisies mais pas terminées sont omises : voir les pages des journées.</translation>
    </message>
    <message>
        <source>Items sold in %1</source>
        <translation>Articles vendus en %1</translation>
    </message>
    <message>
        <source>Items sold</source>
        <translation>Articles vendus</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Money (before tax)</source>
        <translation>Montant (hors taxes)</translation>
    </message>
    <message>
        <source>From the sales record in %1, read %2.</source>
        <translation>D’après le journal des ventes dans %1, lu le %2.</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>tillwick::ui::Announcer</name>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
</context>
</TS>
