<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>SettingsChoices</name>
    <message>
        <source>%1 – %2</source>
        <comment>currency: ISO code – name</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>As the desktop&apos;s language and country (%1)</source>
        <translation>Wie Sprache und Land des Desktops (%1)</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 (Schein)</translation>
    </message>
    <message>
        <source>%1 coin</source>
        <translation>%1 (Münze)</translation>
    </message>
    <message>
        <source>Round cash totals to %1</source>
        <translation>Barbeträge auf %1 runden</translation>
    </message>
    <message>
        <source>Cash totals are rounded to %1.</source>
        <translation>Barbeträge werden auf %1 gerundet.</translation>
    </message>
    <message>
        <source>Cash totals are not rounded.</source>
        <translation>Barbeträge werden nicht gerundet.</translation>
    </message>
    <message>
        <source>Check at least one note or coin the drawer holds.</source>
        <translation>Kreuzen Sie mindestens einen Schein oder eine Münze an, die die Kasse führt.</translation>
    </message>
    <message>
        <source>The notes and coins held cannot make %1, the smallest cash amount. Hold a smaller coin, or round cash totals to %2.</source>
        <translation>Mit den geführten Scheinen und Münzen lässt sich %1, der kleinste Barbetrag, nicht bilden. Führen Sie eine kleinere Münze, oder runden Sie Barbeträge auf %2.</translation>
    </message>
    <message>
        <source>The notes and coins held cannot make %1, the smallest cash amount. Hold a smaller coin.</source>
        <translation>Mit den geführten Scheinen und Münzen lässt sich %1, der kleinste Barbetrag, nicht bilden. Führen Sie eine kleinere Münze.</translation>
    </message>
    <message>
        <source>The seller&apos;s name is longer than %1 characters.</source>
        <translation>Der Name des Verkäufers ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The seller&apos;s address is longer than %1 characters.</source>
        <translation>Die Anschrift des Verkäufers ist länger als %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> Tillwick opens anyway, but nothing keeps a second register off this folder, so this one leaves the sales record as it finds it: it closes no sale left open and moves none of its files.</source>
        <translation> Tillwick startet trotzdem, doch nichts hält eine zweite Kasse von diesem Ordner fern. Deshalb lässt diese Kasse das Verkaufsprotokoll, wie es ist: Sie schließt keinen offenen Verkauf ab und verschiebt keine seiner Dateien.</translation>
    </message>
</context>
<context>
    <name>tillwick::Barcode</name>
    <message>
        <source>No barcode was given.</source>
        <translation>Es wurde kein Barcode angegeben.</translation>
    </message>
    <message>
        <source>The barcode %1 holds characters other than the digits 0 to 9: a barcode is digits only.</source>
        <translation>Der Barcode %1 enthält andere Zeichen als die Ziffern 0 bis 9: Ein Barcode besteht nur aus Ziffern.</translation>
    </message>
    <message>
        <source>The barcode %1 has %2 digits: the register&apos;s own codes have 1 to 3 digits, product barcodes 8 (EAN-8), 12 (UPC-A) or 13 (EAN-13).</source>
        <translation>Der Barcode %1 hat %2 Ziffern: Die eigenen Codes der Kasse haben 1 bis 3 Ziffern, Produkt-Barcodes 8 (EAN-8), 12 (UPC-A) oder 13 (EAN-13).</translation>
    </message>
    <message>
        <source>The check digit of the %1 barcode %2 should be %3, not %4: the code was misread or mistyped. Scan it again, or type it as printed under the bars.</source>
        <translation>Die Prüfziffer des %1-Barcodes %2 müsste %3 sein, nicht %4: Der Code wurde falsch gelesen oder vertippt. Scannen Sie ihn noch einmal oder tippen Sie ihn so ein, wie er unter den Strichen steht.</translation>
    </message>
</context>
<context>
    <name>tillwick::BrowseWindow</name>
    <message>
        <source>Inventory files</source>
        <translation>Bestandsdateien</translation>
    </message>
    <message>
        <source>The names of the saved inventory files, to type at the load prompt</source>
        <translation>Die Namen der gespeicherten Bestandsdateien, zum Eintippen beim Laden</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>tillwick::Change</name>
    <message>
        <source> - Hundreds</source>
        <translation> × 100-Dollar-Schein</translation>
    </message>
    <message>
        <source> - Fifties</source>
        <translation> × 50-Dollar-Schein</translation>
    </message>
    <message>
        <source> - Twenties</source>
        <translation> × 20-Dollar-Schein</translation>
    </message>
    <message>
        <source> - Tens</source>
        <translation> × 10-Dollar-Schein</translation>
    </message>
    <message>
        <source> - Fives</source>
        <translation> × 5-Dollar-Schein</translation>
    </message>
    <message>
        <source> - Ones</source>
        <translation> × 1-Dollar-Schein</translation>
    </message>
    <message>
        <source> - Quarters</source>
        <translation> × 25 Cent</translation>
    </message>
    <message>
        <source> - Dimes</source>
        <translation> × 10 Cent</translation>
    </message>
    <message>
        <source> - Nickels</source>
        <translation> × 5 Cent</translation>
    </message>
    <message>
        <source> - Pennies</source>
        <translation> × 1 Cent</translation>
    </message>
    <message>
        <source>the amount paid</source>
        <translation>der gegebene Betrag</translation>
    </message>
    <message>
        <source>the final tender</source>
        <translation>der Endbetrag</translation>
    </message>
    <message>
        <source>Press Done first.</source>
        <translation>Drücken Sie zuerst „Fertig“.</translation>
    </message>
    <message>
        <source>The change from %1 against %2 is too large for the register.</source>
        <translation>Das Wechselgeld aus %1 für %2 ist zu groß für die Kasse.</translation>
    </message>
    <message>
        <source>%1 cannot be made from the notes and coins held</source>
        <translation>%1 lässt sich mit den geführten Scheinen und Münzen nicht bilden</translation>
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
        <translation>Gegeben:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Optimal Change:   </source>
        <translation>Wechselgeld:</translation>
    </message>
    <message>
        <source>(NOTE: Prototype)</source>
        <translation>(Hinweis: Prototyp)</translation>
    </message>
    <message>
        <source>Optimal change</source>
        <translation>Wechselgeld</translation>
    </message>
    <message>
        <source>How many of each bill and coin make up the change</source>
        <translation>Wie viele Scheine und Münzen jeder Sorte das Wechselgeld ergeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechselgeld</translation>
    </message>
</context>
<context>
    <name>tillwick::HelpPage</name>
    <message>
        <source>The help page %1 could not be found next to the program.</source>
        <translation>Die Hilfeseite %1 wurde neben dem Programm nicht gefunden.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: no web browser could be started. You can open the page yourself in any browser.</source>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden: Es ließ sich kein Webbrowser starten. Sie können die Seite selbst in einem beliebigen Browser öffnen.</translation>
    </message>
    <message>
        <source>The page is written to %1, but no web browser could be started. You can open the page yourself in any browser.</source>
        <translation>Die Seite wurde nach %1 geschrieben, aber es ließ sich kein Webbrowser starten. Sie können die Seite selbst in einem beliebigen Browser öffnen.</translation>
    </message>
</context>
<context>
    <name>tillwick::Inventory</name>
    <message>
        <source>You Must Fill in ALL Fields</source>
        <translation>Sie müssen ALLE Felder ausfüllen</translation>
    </message>
    <message>
        <source>Barcode Already In Use</source>
        <translation>Barcode wird schon verwendet</translation>
    </message>
    <message>
        <source>Select the item to change in the Item Name list first, then press Modify.</source>
        <translation>Wählen Sie zuerst den zu ändernden Artikel in der Liste „Artikelname“ und drücken Sie dann „Ändern“.</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Artikel</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Artikel</translation>
    </message>
    <message>
        <source>%1 added, %2</source>
        <translation>%1 hinzugefügt, %2</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>%1 deleted, %2</source>
        <translation>%1 gelöscht, %2</translation>
    </message>
    <message>
        <source>Delete All?</source>
        <translation>Alles löschen?</translation>
    </message>
    <message>
        <source>To Continue with Deletion of Inventory type &apos;yes&apos; into the box(without the quotes) NOTE: if your inventory is saved and you do not save over it then it can be recovered.</source>
        <translation>Um den ganzen Bestand zu löschen, tippen Sie „ja“ (ohne Anführungszeichen) in das Feld. HINWEIS: Ist der Bestand gespeichert und überschreiben Sie die Datei nicht, lässt er sich wieder laden.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Inventory cleared</source>
        <translation>Bestand gelöscht</translation>
    </message>
</context>
<context>
    <name>tillwick::InventoryFile</name>
    <message>
        <source>An error has occurred while calling the API function</source>
        <translation>Beim Aufruf der API-Funktion ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Save Inventory</source>
        <translation>Bestand speichern</translation>
    </message>
    <message>
        <source>Enter the name of the file and extension you would like to save to. (Ex. inven.dat , bakesale.inv)</source>
        <translation>Geben Sie den Namen der Datei mit Endung ein, in die gespeichert werden soll (z. B. bestand.dat, kuchenbasar.inv).</translation>
    </message>
    <message>
        <source>Load Inventory</source>
        <translation>Bestand laden</translation>
    </message>
    <message>
        <source>Enter the name of the inventory file you would like to load, if you don&apos;t remember the name type &apos;browse&apos; to view a list of the files. BE VERY CAREFULL THAT THE FILES EXISTS OR THE PROGRAM WILL CRASH!.</source>
        <translation>Geben Sie den Namen der Bestandsdatei ein, die geladen werden soll. Wenn Sie den Namen nicht mehr wissen, tippen Sie „liste“, um die Dateien zu sehen. ACHTEN SIE GENAU DARAUF, DASS DIE DATEI EXISTIERT!</translation>
    </message>
    <message>
        <source>browse</source>
        <extracomment>The word typed at the load prompt to see the list of files; the load prompt names it.</extracomment>
        <translation>liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name. Type only a name such as inven.dat: inventory files are kept in %2.</source>
        <translation>„%1“ ist kein einfacher Dateiname. Geben Sie nur einen Namen wie bestand.dat ein: Die Bestandsdateien liegen in %2.</translation>
    </message>
    <message>
        <source>The inventory could not be saved to &quot;%1&quot;: %2. Nothing was changed on disk.</source>
        <translation>Der Bestand konnte nicht in „%1“ gespeichert werden: %2. Auf dem Datenträger wurde nichts geändert.</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The inventory was written to &quot;%1&quot;, but the system could not confirm that it reached the disk: %2. Save it again before relying on the file.</source>
        <translation>Der Bestand wurde in „%1“ geschrieben, aber das System konnte nicht bestätigen, dass er auf dem Datenträger angekommen ist: %2. Speichern Sie ihn noch einmal, bevor Sie sich auf die Datei verlassen.</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>The inventory was saved to &quot;%1&quot; without %2 that held a line break or a NUL character, which a line of the file cannot hold.</source>
        <translation>Der Bestand wurde in „%1“ gespeichert, jedoch ohne %2 mit Zeilenumbruch oder NUL-Zeichen, die eine Zeile der Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 Wert</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 Werte</translation>
    </message>
    <message>
        <source>Loaded %1 from %2</source>
        <translation>%1 aus %2 geladen</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was not found in %2. Nothing was loaded.</source>
        <translation>Die Bestandsdatei „%1“ wurde in %2 nicht gefunden. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; could not be read: %2. Nothing was loaded.</source>
        <translation>Die Bestandsdatei „%1“ konnte nicht gelesen werden: %2. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; has no item count (ListCount): it is not an inventory file. Nothing was loaded.</source>
        <translation>Die Bestandsdatei „%1“ hat keine Artikelanzahl (ListCount): Sie ist keine Bestandsdatei. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; is damaged: its item count (ListCount) &quot;%2&quot; is not a whole number of zero or more. Nothing was loaded.</source>
        <translation>Die Bestandsdatei „%1“ ist beschädigt: Ihre Artikelanzahl (ListCount) „%2“ ist keine ganze Zahl ab null. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; is damaged: its item count (ListCount) is larger than the file can hold. Nothing was loaded.</source>
        <translation>Die Bestandsdatei „%1“ ist beschädigt: Ihre Artikelanzahl (ListCount) ist größer, als die Datei fassen kann. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; is too large: its item count (ListCount) is %2, and at most %3 rows can be loaded. Nothing was loaded.</source>
        <translation>Die Bestandsdatei „%1“ ist zu groß: Ihre Artikelanzahl (ListCount) ist %2, geladen werden können höchstens %3 Zeilen. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; could not be loaded: there is not enough memory for it. Nothing was loaded.</source>
        <translation>Die Bestandsdatei „%1“ konnte nicht geladen werden: Dafür reicht der Arbeitsspeicher nicht. Es wurde nichts geladen.</translation>
    </message>
</context>
<context>
    <name>tillwick::InventoryPage</name>
    <message>
        <source>Inventory</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Item names</source>
        <translation>Artikelnamen</translation>
    </message>
    <message>
        <source>The inventory, one item a line; pick an item to edit it</source>
        <translation>Der Bestand, ein Artikel pro Zeile; wählen Sie einen Artikel, um ihn zu bearbeiten</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Preise</translation>
    </message>
    <message>
        <source>The price of each item in the inventory</source>
        <translation>Der Preis jedes Artikels im Bestand</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Mengen</translation>
    </message>
    <message>
        <source>How many of each item are in stock</source>
        <translation>Wie viele von jedem Artikel vorrätig sind</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Barcodes</translation>
    </message>
    <message>
        <source>The barcode of each item in the inventory</source>
        <translation>Der Barcode jedes Artikels im Bestand</translation>
    </message>
    <message>
        <source>Item Name:</source>
        <translation>Artikel:</translation>
    </message>
    <message>
        <source>Name of the item to add or change</source>
        <translation>Name des Artikels, der hinzugefügt oder geändert wird</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Price of the item, digits and a point</source>
        <translation>Preis des Artikels, Ziffern und ein Punkt</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>How many are in stock, digits only</source>
        <translation>Wie viele vorrätig sind, nur Ziffern</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>The item&apos;s code of up to three digits</source>
        <translation>Der Code des Artikels, bis zu drei Ziffern</translation>
    </message>
    <message>
        <source>Add New Item</source>
        <translation>Neuer Artikel</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Load Inventory...</source>
        <translation>Bestand laden...</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Save Inventory...</source>
        <translation>Bestand speichern...</translation>
    </message>
    <message>
        <source>Tillwick %1: a till for bake sales and market stalls</source>
        <translation>Tillwick %1: die Kasse für Kuchenbasar und Marktstand</translation>
    </message>
</context>
<context>
    <name>tillwick::KeptStock</name>
    <message>
        <source>The inventory the stock is kept in could not be opened. %1 The register starts with an empty inventory and keeps the stock again from the next Save or Load.</source>
        <translation>Die Bestandsdatei, in der die Kasse den Bestand führt, konnte nicht geöffnet werden. %1 Die Kasse beginnt mit einem leeren Bestand und führt ihn erst ab dem nächsten Speichern oder Laden wieder in einer Datei.</translation>
    </message>
    <message>
        <source>The stock is not kept in a file yet: it is kept from the first Save (or Load) of the inventory on.</source>
        <translation>Der Bestand wird noch in keiner Datei geführt: Das geschieht ab dem ersten Speichern (oder Laden) des Bestands.</translation>
    </message>
    <message>
        <source>Inventory Changed</source>
        <translation>Bestandsdatei geändert</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was changed by someone else since the register loaded or last saved it. To overwrite it with the register&apos;s inventory and its stock, type &apos;yes&apos; into the box below; to keep the other file as it is, leave the box empty: the stock is then not saved after each sale until the next Save or Load.</source>
        <translation>Die Bestandsdatei „%1“ wurde von jemand anderem geändert, seit die Kasse sie geladen oder zuletzt gespeichert hat. Um sie mit dem Bestand der Kasse zu überschreiben, tippen Sie „ja“ in das Feld unten; um die andere Datei so zu lassen, wie sie ist, lassen Sie das Feld leer: Der Bestand wird dann bis zum nächsten Speichern oder Laden nicht mehr nach jedem Verkauf gespeichert.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was left as it is. The stock is not saved after each sale until the next Save or Load of the inventory.</source>
        <translation>Die Bestandsdatei „%1“ bleibt, wie sie ist. Der Bestand wird bis zum nächsten Speichern oder Laden nicht nach jedem Verkauf gespeichert.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was overwritten with the register&apos;s inventory; the stock is saved there after each sale.</source>
        <translation>Die Bestandsdatei „%1“ wurde mit dem Bestand der Kasse überschrieben; der Bestand wird dort nach jedem Verkauf gespeichert.</translation>
    </message>
    <message>
        <source>The stock was saved to &quot;%1&quot; without %2 that held a line break or a NUL character, which a line of the file cannot hold.</source>
        <translation>Der Bestand wurde in „%1“ gespeichert, jedoch ohne %2 mit Zeilenumbruch oder NUL-Zeichen, die eine Zeile der Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 Wert</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 Werte</translation>
    </message>
    <message>
        <source>The stock after this sale was written to &quot;%1&quot;, but the system could not confirm that it reached the disk: %2. It is saved again after the next sale.</source>
        <translation>Der Bestand nach diesem Verkauf wurde in „%1“ geschrieben, aber das System konnte nicht bestätigen, dass er auf dem Datenträger angekommen ist: %2. Er wird nach dem nächsten Verkauf noch einmal gespeichert.</translation>
    </message>
    <message>
        <source>The stock after this sale could not be saved to &quot;%1&quot;: %2. The file is as it was; the stock is saved again after the next sale.</source>
        <translation>Der Bestand nach diesem Verkauf konnte nicht in „%1“ gespeichert werden: %2. Die Datei ist, wie sie war; der Bestand wird nach dem nächsten Verkauf erneut gespeichert.</translation>
    </message>
</context>
<context>
    <name>tillwick::PurchasePage</name>
    <message>
        <source>Click Done When All Items Have Been Entered Then Click New When Transaction Is Complete.</source>
        <translation>Sind alle Artikel erfasst, klicken Sie auf „Fertig“, nach dem Bezahlen auf „Neu“.</translation>
    </message>
    <message>
        <source>The program banner</source>
        <translation>Das Banner des Programms</translation>
    </message>
    <message>
        <source>Barcode Entry:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>Barcode Entry</source>
        <translation>Barcode-Eingabe</translation>
    </message>
    <message>
        <source>Type an item&apos;s barcode and press Return to ring it up</source>
        <translation>Tippen Sie den Barcode eines Artikels ein und drücken Sie die Eingabetaste, um ihn zu buchen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Buchen</translation>
    </message>
    <message>
        <source>Ring up the barcode in the Barcode Entry box</source>
        <translation>Den Barcode aus dem Barcode-Feld buchen</translation>
    </message>
    <message>
        <source>Current Purchase:</source>
        <translation>Aktueller Einkauf:</translation>
    </message>
    <message>
        <source>Purchase items</source>
        <translation>Artikel des Einkaufs</translation>
    </message>
    <message>
        <source>The names of the items in the current purchase</source>
        <translation>Die Namen der Artikel im aktuellen Einkauf</translation>
    </message>
    <message>
        <source>Purchase prices</source>
        <translation>Preise des Einkaufs</translation>
    </message>
    <message>
        <source>The prices of the items in the current purchase</source>
        <translation>Die Preise der Artikel im aktuellen Einkauf</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Remove the selected item from the purchase</source>
        <translation>Den gewählten Artikel aus dem Einkauf entfernen</translation>
    </message>
    <message>
        <source>Total   x</source>
        <translation>Summe   x</translation>
    </message>
    <message>
        <source>Tax percentage</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>The sales tax in percent, saved with the inventory</source>
        <translation>Die Umsatzsteuer in Prozent, mit dem Bestand gespeichert</translation>
    </message>
    <message>
        <source>% Tax =</source>
        <translation>% St. =</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>The total of the purchase with tax</source>
        <translation>Die Summe des Einkaufs mit Steuer</translation>
    </message>
    <message>
        <source>(Note: Tax Saved with Inventory)</source>
        <translation>(Steuer mit Bestand gespeichert)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Close the purchase and show the final tender</source>
        <translation>Den Einkauf abschließen und den Endbetrag zeigen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Clear the purchase for the next customer</source>
        <translation>Den Einkauf für den nächsten Kunden leeren</translation>
    </message>
    <message>
        <source>Final Tender:</source>
        <translation>Zu zahlen:</translation>
    </message>
    <message>
        <source>Final Tender</source>
        <translation>Zu zahlen</translation>
    </message>
    <message>
        <source>The amount due, after coupons</source>
        <translation>Der fällige Betrag, nach Gutscheinen</translation>
    </message>
    <message>
        <source>Special Modifications To Total (coupons) :</source>
        <translation>Änderungen am Betrag (Gutscheine):</translation>
    </message>
    <message>
        <source>Subtract from Total</source>
        <translation>Vom Betrag abziehen</translation>
    </message>
    <message>
        <source>Take a coupon amount off the final tender</source>
        <translation>Einen Gutscheinbetrag vom Endbetrag abziehen</translation>
    </message>
    <message>
        <source>Add to Total</source>
        <translation>Zum Betrag addieren</translation>
    </message>
    <message>
        <source>Add an amount to the final tender</source>
        <translation>Einen Betrag zum Endbetrag addieren</translation>
    </message>
    <message>
        <source>Ammount Paid (Do Not Type &apos;$&apos;) :</source>
        <translation>Gegeben (ohne &apos;$&apos; eingeben):</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Gegebener Betrag</translation>
    </message>
    <message>
        <source>What the customer paid, digits and a point</source>
        <translation>Was der Kunde gegeben hat, Ziffern und ein Punkt</translation>
    </message>
    <message>
        <source>Compute Change</source>
        <translation>Geld zurück</translation>
    </message>
    <message>
        <source>Show the change and how to pay it out</source>
        <translation>Das Wechselgeld zeigen und wie es herausgegeben wird</translation>
    </message>
    <message>
        <source>What rounding the cash total changed</source>
        <translation>Um wie viel die Rundung den Barbetrag geändert hat</translation>
    </message>
    <message>
        <source>Amount Paid (Do Not Type &apos;%1&apos;) :</source>
        <translation>Gegeben (ohne &apos;%1&apos; eingeben):</translation>
    </message>
    <message>
        <source>How the tender is paid: F5 in cash, F6 by card, F7 part by card and the rest in cash; a click chooses too</source>
        <translation>Wie bezahlt wird: F5 bar, F6 mit Karte, F7 ein Teil mit Karte und der Rest bar; auch per Klick wählbar</translation>
    </message>
    <message>
        <source>In cash	F5</source>
        <translation>Bar	F5</translation>
    </message>
    <message>
        <source>By card	F6</source>
        <translation>Mit Karte	F6</translation>
    </message>
    <message>
        <source>Part by card, the rest in cash	F7</source>
        <translation>Teils Karte, Rest bar	F7</translation>
    </message>
</context>
<context>
    <name>tillwick::RegisterWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Register pages</source>
        <translation>Seiten der Kasse</translation>
    </message>
    <message>
        <source>Purchase rings up a sale; Edit Inventory keeps the items for sale</source>
        <translation>„Verkauf“ bucht einen Verkauf; „Bestand bearbeiten“ pflegt die Artikel</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Bestand bearbeiten</translation>
    </message>
    <message>
        <source>The sales record needs a look: %1.</source>
        <translation>Das Verkaufsprotokoll sollte geprüft werden: %1.</translation>
    </message>
    <message>
        <source>Day Still Open</source>
        <translation>Tag noch offen</translation>
    </message>
    <message>
        <source>The day of %1 is still open (%2 %3, %4 cash taken): it stays open until it is closed with the count of the drawer. To count the drawer and close it now, type &apos;yes&apos; into the box below; to carry on with it, leave the box empty.</source>
        <translation>Der Tag %1 ist noch offen (%2 %3, %4 bar eingenommen): Er bleibt offen, bis er mit dem Zählen der Kasse abgeschlossen wird. Um jetzt die Kasse zu zählen und den Tag abzuschließen, tippen Sie „ja“ in das Feld unten; um mit ihm weiterzumachen, lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>The day still open is in %1: the register goes on in %1 until the day is closed; then %2 takes over.</source>
        <translation>Der noch offene Tag läuft in %1: Die Kasse arbeitet in %1 weiter, bis der Tag abgeschlossen ist; danach gilt %2.</translation>
    </message>
    <message>
        <source>No sale of the day is completed yet: there is no receipt to print.</source>
        <translation>Heute ist noch kein Verkauf abgeschlossen: Es gibt keinen Beleg zu drucken.</translation>
    </message>
    <message>
        <source>Printing a copy of the receipt of sale %1</source>
        <translation>Kopie des Belegs von Verkauf %1 wird gedruckt</translation>
    </message>
    <message>
        <source>The register could not note &quot;%1&quot; as the inventory to open at the next start: %2.</source>
        <translation>Die Kasse konnte sich „%1“ nicht als den Bestand merken, der beim nächsten Start geöffnet wird: %2.</translation>
    </message>
    <message>
        <source>Printing the receipt of sale %1</source>
        <translation>Beleg von Verkauf %1 wird gedruckt</translation>
    </message>
</context>
<context>
    <name>tillwick::Sale</name>
    <message>
        <source>Impossible: No More of that Item In Inventory</source>
        <translation>Nicht möglich: Von diesem Artikel ist nichts mehr vorrätig</translation>
    </message>
    <message>
        <source>Correct the item on the &quot;Edit Inventory&quot; tab.</source>
        <translation>Korrigieren Sie den Artikel auf der Seite „Bestand bearbeiten“.</translation>
    </message>
    <message>
        <source>The total of this purchase is too large for the register.</source>
        <translation>Die Summe dieses Einkaufs ist zu groß für die Kasse.</translation>
    </message>
    <message>
        <source>No item with code %1</source>
        <translation>Kein Artikel mit Code %1</translation>
    </message>
    <message>
        <source>the quantity in stock of %1</source>
        <translation>die vorrätige Menge von %1</translation>
    </message>
    <message>
        <source>%1, %2, total %3</source>
        <translation>%1, %2, Summe %3</translation>
    </message>
    <message>
        <source>the price of %1</source>
        <translation>der Preis von %1</translation>
    </message>
    <message>
        <source>the tax percentage</source>
        <translation>der Steuersatz</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>This sale could not be written to the sales record: %1. The sale itself goes on.</source>
        <translation>Dieser Verkauf konnte nicht ins Verkaufsprotokoll geschrieben werden: %1. Der Verkauf selbst geht weiter.</translation>
    </message>
    <message>
        <source>%1 removed, total %2</source>
        <translation>%1 entfernt, Summe %2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>How much to Add?(ex. 1.95 , 2)</source>
        <translation>Wie viel addieren? (z. B. 1.95 oder 2)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Abziehen</translation>
    </message>
    <message>
        <source>How much to subtract?(ex. 1.95 , 2)</source>
        <translation>Wie viel abziehen? (z. B. 1.95 oder 2)</translation>
    </message>
    <message>
        <source>the amount to add</source>
        <translation>der zu addierende Betrag</translation>
    </message>
    <message>
        <source>the amount to subtract</source>
        <translation>der abzuziehende Betrag</translation>
    </message>
    <message>
        <source>Final tender %1</source>
        <translation>Zu zahlen %1</translation>
    </message>
    <message>
        <source>Delete All?</source>
        <translation>Alles löschen?</translation>
    </message>
    <message>
        <source>To Continue with Deletion of Current Purchase, type &apos;yes&apos; into the box(without the quotes)</source>
        <translation>Um den aktuellen Einkauf ganz zu löschen, tippen Sie „ja“ (ohne Anführungszeichen) in das Feld</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Sale cleared</source>
        <translation>Verkauf geleert</translation>
    </message>
    <message>
        <source>Final tender %1, %2</source>
        <translation>Zu zahlen %1, %2</translation>
    </message>
    <message>
        <source>Rounded %1</source>
        <translation>Gerundet %1</translation>
    </message>
    <message>
        <source>Paid in cash: %1</source>
        <translation>Barzahlung: %1</translation>
    </message>
    <message>
        <source>Paid by card: %1</source>
        <translation>Kartenzahlung: %1</translation>
    </message>
    <message>
        <source>Card and Cash</source>
        <translation>Karte und bar</translation>
    </message>
    <message>
        <source>How much of %1 is paid by card? The rest is paid in cash.</source>
        <translation>Wie viel von %1 wird mit Karte bezahlt? Der Rest wird bar bezahlt.</translation>
    </message>
    <message>
        <source>the amount paid by card</source>
        <translation>der mit Karte bezahlte Betrag</translation>
    </message>
    <message>
        <source>The amount paid by card must be more than nothing and at most the tender, %1: not %2.</source>
        <translation>Der mit Karte bezahlte Betrag muss größer als null und höchstens der zu zahlende Betrag %1 sein, nicht %2.</translation>
    </message>
    <message>
        <source>%1 by card, %2 in cash</source>
        <translation>%1 mit Karte, %2 bar</translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation>Barzahlung</translation>
    </message>
    <message>
        <source>Paid by card</source>
        <translation>Kartenzahlung</translation>
    </message>
    <message>
        <source>Card %1 + cash</source>
        <translation>Karte %1 + bar</translation>
    </message>
    <message>
        <source>This sale is paid by card: there is no change to give.</source>
        <translation>Dieser Verkauf wird mit Karte bezahlt: Es gibt kein Wechselgeld.</translation>
    </message>
</context>
<context>
    <name>tillwick::SettingsFile</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>sie ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it holds no object of settings</source>
        <translation>sie enthält kein Objekt mit Einstellungen</translation>
    </message>
    <message>
        <source>its currency is not a code of three capital letters</source>
        <translation>ihre Währung ist kein Code aus drei Großbuchstaben</translation>
    </message>
    <message>
        <source>its notes and coins held are not a list</source>
        <translation>ihre geführten Scheine und Münzen sind keine Liste</translation>
    </message>
    <message>
        <source>a note or coin held is not a face value such as &quot;0.05&quot;</source>
        <translation>ein geführter Schein oder eine geführte Münze ist kein Nennwert wie „0.05“</translation>
    </message>
    <message>
        <source>its cash rounding is neither true nor false</source>
        <translation>ihre Rundung ist weder true noch false</translation>
    </message>
    <message>
        <source>its language is not one the register speaks (%1)</source>
        <translation>ihre Sprache ist keine, die die Kasse spricht (%1)</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. The register uses its defaults.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2. Die Kasse verwendet ihre Standardwerte.</translation>
    </message>
    <message>
        <source>it is far larger than a settings file</source>
        <translation>sie ist weit größer als eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged: %2. It is kept as %3, and the register uses its defaults.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt: %2. Sie wird als %3 aufbewahrt, und die Kasse verwendet ihre Standardwerte.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged: %2, and could not be kept aside (%3). The register uses its defaults and will not write over it.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt: %2, und sie konnte nicht beiseitegelegt werden (%3). Die Kasse verwendet ihre Standardwerte und überschreibt die Datei nicht.</translation>
    </message>
    <message>
        <source>the damaged settings file %1 is still there: move it away first</source>
        <translation>die beschädigte Einstellungsdatei %1 ist noch da: Verschieben Sie sie zuerst</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>its receipts are neither true nor false</source>
        <translation>ihre Belege sind weder true noch false</translation>
    </message>
    <message>
        <source>the seller&apos;s name is not a text of at most %1 characters</source>
        <translation>der Name des Verkäufers ist kein Text von höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>the seller&apos;s address is not a text of at most %1 characters</source>
        <translation>die Anschrift des Verkäufers ist kein Text von höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>its receipt after each sale is neither true nor false</source>
        <translation>ihr Beleg nach jedem Verkauf ist weder true noch false</translation>
    </message>
    <message>
        <source>its receipt printer is not a name of at most %1 characters</source>
        <translation>ihr Belegdrucker ist kein Name von höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>its receipt paper is not one of %1</source>
        <translation>ihr Belegpapier ist keines von %1</translation>
    </message>
    <message>
        <source>its keeping of the stock is neither true nor false</source>
        <translation>ihre Führung des Bestands ist weder true noch false</translation>
    </message>
    <message>
        <source>its last inventory is not a plain file name</source>
        <translation>ihr letzter Bestand ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>its product barcodes are neither true nor false</source>
        <translation>ihre Einstellung für Produkt-Barcodes ist weder true noch false</translation>
    </message>
    <message>
        <source>its card payments are neither true nor false</source>
        <translation>die Kartenzahlung ist weder true noch false</translation>
    </message>
</context>
<context>
    <name>tillwick::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Currency:</source>
        <translation>&amp;Währung:</translation>
    </message>
    <message>
        <source>Close the day first to change the currency.</source>
        <translation>Schließen Sie zuerst den Tag ab, um die Währung zu ändern.</translation>
    </message>
    <message>
        <source>Currency: %1</source>
        <translation>Währung: %1</translation>
    </message>
    <message>
        <source>Notes and coins &amp;held:</source>
        <translation>&amp;Geführte Scheine und Münzen:</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language changes when Tillwick starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Tillwick.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cash rounding:</source>
        <translation>Rundung:</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2. Nothing was changed.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Take cards beside cash (F5 cash, F6 card, F7 part by card)</source>
        <translation>Kartenzahlung neben Bargeld (F5 bar, F6 Karte, F7 teils Karte)</translation>
    </message>
    <message>
        <source>&amp;Receipts</source>
        <translation>&amp;Belege</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>F8 prints the last sale&apos;s receipt; the day window prints any sale&apos;s again</source>
        <translation>F8 druckt den Beleg des letzten Verkaufs; das Tagesfenster druckt den Beleg jedes Verkaufs erneut</translation>
    </message>
    <message>
        <source>Seller&apos;s &amp;name:</source>
        <translation>&amp;Name des Verkäufers:</translation>
    </message>
    <message>
        <source>Seller&apos;s a&amp;ddress:</source>
        <translation>A&amp;nschrift des Verkäufers:</translation>
    </message>
    <message>
        <source>Roll, 80 mm wide</source>
        <translation>Rolle, 80 mm breit</translation>
    </message>
    <message>
        <source>Roll, 58 mm wide</source>
        <translation>Rolle, 58 mm breit</translation>
    </message>
    <message>
        <source>A4 sheet</source>
        <translation>A4-Blatt</translation>
    </message>
    <message>
        <source>Letter sheet</source>
        <translation>Letter-Blatt</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>The desktop&apos;s default printer</source>
        <translation>Standarddrucker des Desktops</translation>
    </message>
    <message>
        <source>PDF files in the receipts folder</source>
        <translation>PDF-Dateien im Belegordner</translation>
    </message>
    <message>
        <source>Pr&amp;inter:</source>
        <translation>D&amp;rucker:</translation>
    </message>
    <message>
        <source>Print a receipt after each &amp;sale</source>
        <translation>Nach jedem &amp;Verkauf einen Beleg drucken</translation>
    </message>
    <message>
        <source>Open the last inventory at the start and keep its stock saved after each sale</source>
        <translation>Beim Start den zuletzt verwendeten Bestand öffnen und ihn nach jedem Verkauf speichern</translation>
    </message>
    <message>
        <source>Stock:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>&amp;Product barcodes (EAN-13, EAN-8, UPC-A)</source>
        <translation>&amp;Produkt-Barcodes (EAN-13, EAN-8, UPC-A)</translation>
    </message>
    <message>
        <source>Codes of 8, 12 or 13 digits, their check digit verified. The register&apos;s own codes of 1 to 3 digits still work.</source>
        <translation>Codes mit 8, 12 oder 13 Ziffern, deren Prüfziffer geprüft wird. Die eigenen Codes der Kasse mit 1 bis 3 Ziffern gelten weiterhin.</translation>
    </message>
    <message>
        <source>Barcodes:</source>
        <translation>Barcodes:</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Zahlungen:</translation>
    </message>
</context>
<context>
    <name>tillwick::SingleInstance</name>
    <message>
        <source>it could not be written (the disk may be full)</source>
        <translation>sie konnte nicht geschrieben werden (vielleicht ist der Datenträger voll)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation>er konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>A Tillwick register on the computer %1 is using the data folder %2. Close that register, and start Tillwick again.</source>
        <translation>Eine Tillwick-Kasse auf dem Computer %1 verwendet den Datenordner %2. Schließen Sie diese Kasse und starten Sie Tillwick erneut.</translation>
    </message>
    <message>
        <source>Another Tillwick register (process %1) is using the data folder %2, but it does not answer. Close that register, or end it, and start Tillwick again.</source>
        <translation>Eine andere Tillwick-Kasse (Prozess %1) verwendet den Datenordner %2, antwortet aber nicht. Schließen oder beenden Sie diese Kasse und starten Sie Tillwick erneut.</translation>
    </message>
    <message>
        <source>The data folder %1 is locked, but its lock file %2 does not say by whom. If no Tillwick register is running, remove that file and start Tillwick again.</source>
        <translation>Der Datenordner %1 ist gesperrt, aber seine Sperrdatei %2 sagt nicht, von wem. Wenn keine Tillwick-Kasse läuft, löschen Sie diese Datei und starten Sie Tillwick erneut.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2.</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>tillwick::UnreadableText</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is too large for the register.</source>
        <translation>%1 ist „%2“, das ist zu groß für die Kasse.</translation>
    </message>
    <message>
        <source>%1 is empty; it must be a number.</source>
        <translation>%1 ist leer; es muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is not a number.</source>
        <translation>%1 ist „%2“, das ist keine Zahl.</translation>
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
        <translation>Über %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Tillwick is a simple cash register for people who have none: start it on a laptop at a bake sale, a school fair or a garage sale and ring up the sales. Suggestions and comments are welcome by e-mail to tillwick@example.com.</source>
        <translation>Tillwick ist eine einfache Kasse für alle, die keine haben: auf dem Laptop starten, beim Kuchenbasar, Schulfest oder Flohmarkt, und die Verkäufe buchen. Vorschläge und Anmerkungen gern per E-Mail an tillwick@example.com.</translation>
    </message>
    <message>
        <source>Tillwick comes with no warranty of any kind. Check the totals and the change it shows before you rely on them.</source>
        <translation>Tillwick wird ohne jede Gewährleistung geliefert. Prüfen Sie Summen und Wechselgeld, bevor Sie sich darauf verlassen.</translation>
    </message>
    <message>
        <source>Tillwick icon</source>
        <translation>Tillwick-Symbol</translation>
    </message>
    <message>
        <source>The program&apos;s icon: a small cash register</source>
        <translation>Das Symbol des Programms: eine kleine Kasse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>tillwick::files::AtomicFile</name>
    <message>
        <source>an unknown error</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ihre symbolischen Verknüpfungen bilden eine Schleife</translation>
    </message>
    <message>
        <source>it lies at the end of more than %1 symbolic links</source>
        <translation>sie liegt am Ende von mehr als %1 symbolischen Verknüpfungen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>tillwick::profile::ProfileFile</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>zum Lesen reicht der Arbeitsspeicher nicht</translation>
    </message>
    <message>
        <source>it is too large: more than %1 MiB</source>
        <translation>sie ist zu groß: mehr als %1 MiB</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>sie hat mehr als %1 Zeilen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>tillwick::receipt::ReceiptMaker</name>
    <message>
        <source>COPY</source>
        <translation>KOPIE</translation>
    </message>
    <message>
        <source>Sale %1</source>
        <translation>Verkauf %1</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>Tax %1%</source>
        <translation>Steuer %1 %</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Gutschein</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aufschlag</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>Zu zahlen</translation>
    </message>
    <message>
        <source>Cash rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechselgeld</translation>
    </message>
</context>
<context>
    <name>tillwick::receipt::ReceiptPrinter</name>
    <message>
        <source>%1: the receipt could not be printed: %2. The sale is recorded all the same.</source>
        <translation>%1: Der Beleg konnte nicht gedruckt werden: %2. Der Verkauf ist trotzdem gebucht.</translation>
    </message>
    <message>
        <source>%1: receipt written to %2</source>
        <translation>%1: Beleg nach %2 geschrieben</translation>
    </message>
    <message>
        <source>%1: receipt printed</source>
        <translation>%1: Beleg gedruckt</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>no printer is set up on this computer</source>
        <translation>auf diesem Computer ist kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not set up on this computer</source>
        <translation>der Drucker „%1“ ist auf diesem Computer nicht eingerichtet</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cannot be used</source>
        <translation>der Drucker „%1“ kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take it</source>
        <translation>der Drucker „%1“ hat ihn nicht angenommen</translation>
    </message>
    <message>
        <source>Receipt roll</source>
        <translation>Belegrolle</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>er konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>its next page could not be started</source>
        <translation>seine nächste Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>it could not be finished</source>
        <translation>er konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take it: %2</source>
        <translation>der Drucker „%1“ hat ihn nicht angenommen: %2</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayBook</name>
    <message>
        <source>Please give a reason.</source>
        <translation>Bitte geben Sie einen Grund an.</translation>
    </message>
    <message>
        <source>The reason is too long: at most %1 characters.</source>
        <translation>Der Grund ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The day is closed: its sales cannot be voided any more.</source>
        <translation>Der Tag ist abgeschlossen: Seine Verkäufe können nicht mehr storniert werden.</translation>
    </message>
    <message>
        <source>The sales record could not be read: %1</source>
        <translation>Das Verkaufsprotokoll konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>There is no sale %1 this day.</source>
        <translation>An diesem Tag gibt es keinen Verkauf %1.</translation>
    </message>
    <message>
        <source>Sale %1 is voided already.</source>
        <translation>Verkauf %1 ist bereits storniert.</translation>
    </message>
    <message>
        <source>Sale %1 was not completed: it is not in the takings.</source>
        <translation>Verkauf %1 wurde nicht abgeschlossen: Er ist nicht in den Einnahmen.</translation>
    </message>
    <message>
        <source>The tender of sale %1 is out of range.</source>
        <translation>Der Betrag von Verkauf %1 liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The float cannot be less than zero.</source>
        <translation>Der Anfangsbestand darf nicht unter null liegen.</translation>
    </message>
    <message>
        <source>The amount must be more than zero.</source>
        <translation>Der Betrag muss größer als null sein.</translation>
    </message>
    <message>
        <source>The count of the drawer cannot be read: each count must be zero or more, and the total zero or more.</source>
        <translation>Die Zählung der Kasse ist nicht lesbar: Jede Anzahl und die Summe müssen null oder mehr sein.</translation>
    </message>
    <message>
        <source>A sale is being rung up: end it with New before closing the day.</source>
        <translation>Ein Verkauf wird gerade gebucht: Beenden Sie ihn mit „Neu“, bevor Sie den Tag abschließen.</translation>
    </message>
    <message>
        <source>The day cannot be closed until the end of sale %1 is written to the sales record: %2</source>
        <translation>Der Tag kann erst abgeschlossen werden, wenn das Ende von Verkauf %1 im Verkaufsprotokoll steht: %2</translation>
    </message>
    <message>
        <source>This day is closed already.</source>
        <translation>Dieser Tag ist bereits abgeschlossen.</translation>
    </message>
    <message>
        <source>There is nothing to close: no sale, float or pay in or out this day.</source>
        <translation>Es gibt nichts abzuschließen: An diesem Tag gab es keinen Verkauf, keinen Anfangsbestand, keine Einlage und keine Entnahme.</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayFiles</name>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 (%2 day)</source>
        <translation>%1 (%2 Tag)</translation>
    </message>
    <message>
        <source>the folder %1 of the sales record could not be read: %2</source>
        <translation>der Ordner %1 des Verkaufsprotokolls konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayReport</name>
    <message>
        <source>Sales per hour</source>
        <translation>Verkäufe pro Stunde</translation>
    </message>
    <message>
        <source>%1:00 to %2:00: 1 sale</source>
        <translation>%1:00 bis %2:00 Uhr: 1 Verkauf</translation>
    </message>
    <message>
        <source>%1:00 to %2:00: %3 sales</source>
        <translation>%1:00 bis %2:00 Uhr: %3 Verkäufe</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Gross takings (with tax)</source>
        <translation>Bruttoeinnahmen (mit Steuer)</translation>
    </message>
    <message>
        <source>Average sale</source>
        <translation>Durchschnitt je Verkauf</translation>
    </message>
    <message>
        <source>Tax in them</source>
        <translation>Darin enthaltene Steuer</translation>
    </message>
    <message>
        <source>Coupons added</source>
        <translation>Gutscheine addiert</translation>
    </message>
    <message>
        <source>Coupons taken off</source>
        <translation>Gutscheine abgezogen</translation>
    </message>
    <message>
        <source>Cash rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Cash taken</source>
        <translation>Bareinnahmen</translation>
    </message>
    <message>
        <source>Some sums are too large for the register; the figures above leave out what did not fit.</source>
        <translation>Einige Summen sind zu groß für die Kasse; die Zahlen oben lassen weg, was nicht hineinpasste.</translation>
    </message>
    <message>
        <source>1 sale was paid short by %1 in all: each counts the cash paid (see Paid short below).</source>
        <translation>1 Verkauf wurde um insgesamt %1 zu knapp bezahlt: Er zählt mit dem gezahlten Bargeld (siehe „Zu wenig bezahlt“ unten).</translation>
    </message>
    <message>
        <source>%1 sales were paid short by %2 in all: each counts the cash paid (see Paid short below).</source>
        <translation>%1 Verkäufe wurden um insgesamt %2 zu knapp bezahlt: Jeder zählt mit dem gezahlten Bargeld (siehe „Zu wenig bezahlt“ unten).</translation>
    </message>
    <message>
        <source>Cash taken is what went into the drawer for the sales completed with New: each final tender (the gross takings with the coupons added and taken off) to the cent, or what was paid when it was less.</source>
        <translation>Bareinnahmen sind, was für die mit „Neu“ abgeschlossenen Verkäufe in die Kasse kam: jeder zu zahlende Betrag (die Bruttoeinnahmen mit den addierten und abgezogenen Gutscheinen) auf den Cent genau, oder was gezahlt wurde, wenn es weniger war.</translation>
    </message>
    <message>
        <source>Where cash totals are rounded, each tender is counted as rounded: the cash rounding is in it.</source>
        <translation>Wo Barbeträge gerundet werden, zählt jeder zu zahlende Betrag gerundet: Die Rundung ist darin enthalten.</translation>
    </message>
    <message>
        <source>Items sold</source>
        <translation>Verkaufte Artikel</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Stück</translation>
    </message>
    <message>
        <source>Money (before tax)</source>
        <translation>Betrag (vor Steuer)</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Sales not counted</source>
        <translation>Nicht gezählte Verkäufe</translation>
    </message>
    <message>
        <source>1 sale was rung up but not completed with New: it is not in the figures above nor in the cash taken.</source>
        <translation>1 Verkauf wurde gebucht, aber nicht mit „Neu“ abgeschlossen: Er ist weder in den Zahlen oben noch in den Bareinnahmen enthalten.</translation>
    </message>
    <message>
        <source>%1 sales were rung up but not completed with New: they are not in the figures above nor in the cash taken.</source>
        <translation>%1 Verkäufe wurden gebucht, aber nicht mit „Neu“ abgeschlossen: Sie sind weder in den Zahlen oben noch in den Bareinnahmen enthalten.</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Wie er endete</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Last total</source>
        <translation>Letzte Summe</translation>
    </message>
    <message>
        <source>Unfinished: the program ended without New</source>
        <translation>Unvollendet: Das Programm wurde ohne „Neu“ beendet</translation>
    </message>
    <message>
        <source>Interrupted: the register stopped during the sale, which was closed at its next start</source>
        <translation>Unterbrochen: Die Kasse hielt während des Verkaufs an; er wurde beim nächsten Start geschlossen</translation>
    </message>
    <message>
        <source>Open: still being rung up, or not yet closed</source>
        <translation>Offen: wird noch gebucht oder ist noch nicht geschlossen</translation>
    </message>
    <message>
        <source>The drawer</source>
        <translation>Die Kasse</translation>
    </message>
    <message>
        <source>Opening float</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>Paid in</source>
        <translation>Einlagen</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Entnahmen</translation>
    </message>
    <message>
        <source>Expected in the drawer</source>
        <translation>Soll in der Kasse</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 Überschuss</translation>
    </message>
    <message>
        <source>%1 short</source>
        <translation>%1 Fehlbetrag</translation>
    </message>
    <message>
        <source>even</source>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>Over or short</source>
        <translation>Kassendifferenz</translation>
    </message>
    <message>
        <source>The total counted was typed in.</source>
        <translation>Die gezählte Summe wurde eingetippt.</translation>
    </message>
    <message>
        <source>Counted by note and coin: %1.</source>
        <translation>Nach Scheinen und Münzen gezählt: %1.</translation>
    </message>
    <message>
        <source>Expected in the drawer is the opening float, with the cash taken and the money paid in, less the money paid out.</source>
        <translation>Das Soll in der Kasse ist der Anfangsbestand mit den Bareinnahmen und den Einlagen, abzüglich der Entnahmen.</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>Paid short</source>
        <translation>Zu wenig bezahlt</translation>
    </message>
    <message>
        <source>Tender</source>
        <translation>Zu zahlen</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Short by</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Voided sales</source>
        <translation>Stornierte Verkäufe</translation>
    </message>
    <message>
        <source>1 sale was voided: not in the figures above nor in the cash taken.</source>
        <translation>1 Verkauf wurde storniert: Er ist weder in den Zahlen oben noch in den Bareinnahmen enthalten.</translation>
    </message>
    <message>
        <source>%1 sales were voided: not in the figures above nor in the cash taken.</source>
        <translation>%1 Verkäufe wurden storniert: Sie sind weder in den Zahlen oben noch in den Bareinnahmen enthalten.</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of the pages, as &lt;html lang&gt; names it: de, fr, es</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Tillwick: sales of %1</source>
        <translation>Tillwick: Verkäufe vom %1</translation>
    </message>
    <message>
        <source>Sales of %1</source>
        <translation>Verkäufe vom %1</translation>
    </message>
    <message>
        <source>The day opened second on this date (an earlier one was closed): its name is %1.</source>
        <translation>Der Tag wurde als zweiter an diesem Datum eröffnet (ein früherer ist abgeschlossen): Sein Name ist %1.</translation>
    </message>
    <message>
        <source>The day opened as number %1 on this date (an earlier one was closed): its name is %2.</source>
        <translation>Der Tag wurde als %1. an diesem Datum eröffnet (ein früherer ist abgeschlossen): Sein Name ist %2.</translation>
    </message>
    <message>
        <source>Closed on %1 at %2: this page is final.</source>
        <translation>Abgeschlossen am %1 um %2: Diese Seite ist endgültig.</translation>
    </message>
    <message>
        <source>The sales record %1 could not be read: %2.</source>
        <translation>Das Verkaufsprotokoll %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>No sales were recorded on this day.</source>
        <translation>An diesem Tag wurden keine Verkäufe aufgezeichnet.</translation>
    </message>
    <message>
        <source>No sale was completed on this day.</source>
        <translation>An diesem Tag wurde kein Verkauf abgeschlossen.</translation>
    </message>
    <message>
        <source>Damaged lines</source>
        <translation>Beschädigte Zeilen</translation>
    </message>
    <message>
        <source>1 line of the record could not be read and is left out above:</source>
        <translation>1 Zeile des Protokolls konnte nicht gelesen werden und fehlt oben:</translation>
    </message>
    <message>
        <source>%1 lines of the record could not be read and are left out above:</source>
        <translation>%1 Zeilen des Protokolls konnten nicht gelesen werden und fehlen oben:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>From the sales record %1, read %2.</source>
        <translation>Aus dem Verkaufsprotokoll %1, gelesen am %2.</translation>
    </message>
    <message>
        <source>the sales record holds no day %1</source>
        <translation>das Verkaufsprotokoll enthält keinen Tag %1</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Taken by card</source>
        <translation>Kartenzahlungen</translation>
    </message>
    <message>
        <source>Taken in all</source>
        <translation>Einnahmen gesamt</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DaySales</name>
    <message>
        <source>completed</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>unvollendet</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>storniert</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Tender</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayWindow</name>
    <message>
        <source>Void Sale</source>
        <translation>Stornieren</translation>
    </message>
    <message>
        <source>Voids the selected sale, with a reason: it stays in the record and leaves the takings</source>
        <translation>Storniert den gewählten Verkauf mit einem Grund: Er bleibt im Protokoll und zählt nicht mehr zu den Einnahmen</translation>
    </message>
    <message>
        <source>Opening Float</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>The cash in the drawer at the start of the day</source>
        <translation>Das Bargeld in der Kasse zu Beginn des Tages</translation>
    </message>
    <message>
        <source>Pay In</source>
        <translation>Einlage</translation>
    </message>
    <message>
        <source>Money put into the drawer, with a reason</source>
        <translation>Geld, das mit einem Grund in die Kasse gelegt wird</translation>
    </message>
    <message>
        <source>Pay Out</source>
        <translation>Entnahme</translation>
    </message>
    <message>
        <source>Money taken out of the drawer, with a reason</source>
        <translation>Geld, das mit einem Grund aus der Kasse genommen wird</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>Cash taken:</source>
        <translation>Bar ein:</translation>
    </message>
    <message>
        <source>Paid in:</source>
        <translation>Einlagen:</translation>
    </message>
    <message>
        <source>Paid out:</source>
        <translation>Entnahmen:</translation>
    </message>
    <message>
        <source>Voided:</source>
        <translation>Storniert:</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Soll:</translation>
    </message>
    <message>
        <source>Count the drawer: how many of each bill and coin, or the total</source>
        <translation>Kasse zählen: wie viele Scheine und Münzen jeder Sorte, oder die Summe</translation>
    </message>
    <message>
        <source>Hundreds</source>
        <translation>100er-Scheine</translation>
    </message>
    <message>
        <source>Fifties</source>
        <translation>50er-Scheine</translation>
    </message>
    <message>
        <source>Twenties</source>
        <translation>20er-Scheine</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>10er-Scheine</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>5er-Scheine</translation>
    </message>
    <message>
        <source>How many hundred-dollar bills are in the drawer</source>
        <translation>Wie viele 100-Dollar-Scheine in der Kasse sind</translation>
    </message>
    <message>
        <source>How many fifty-dollar bills are in the drawer</source>
        <translation>Wie viele 50-Dollar-Scheine in der Kasse sind</translation>
    </message>
    <message>
        <source>How many twenty-dollar bills are in the drawer</source>
        <translation>Wie viele 20-Dollar-Scheine in der Kasse sind</translation>
    </message>
    <message>
        <source>How many ten-dollar bills are in the drawer</source>
        <translation>Wie viele 10-Dollar-Scheine in der Kasse sind</translation>
    </message>
    <message>
        <source>How many five-dollar bills are in the drawer</source>
        <translation>Wie viele 5-Dollar-Scheine in der Kasse sind</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>1er-Scheine</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>25 Cent</translation>
    </message>
    <message>
        <source>Dimes</source>
        <translation>10 Cent</translation>
    </message>
    <message>
        <source>Nickels</source>
        <translation>5 Cent</translation>
    </message>
    <message>
        <source>Pennies</source>
        <translation>1 Cent</translation>
    </message>
    <message>
        <source>How many one-dollar bills are in the drawer</source>
        <translation>Wie viele 1-Dollar-Scheine in der Kasse sind</translation>
    </message>
    <message>
        <source>How many quarters are in the drawer</source>
        <translation>Wie viele 25-Cent-Münzen in der Kasse sind</translation>
    </message>
    <message>
        <source>How many dimes are in the drawer</source>
        <translation>Wie viele 10-Cent-Münzen in der Kasse sind</translation>
    </message>
    <message>
        <source>How many nickels are in the drawer</source>
        <translation>Wie viele 5-Cent-Münzen in der Kasse sind</translation>
    </message>
    <message>
        <source>How many pennies are in the drawer</source>
        <translation>Wie viele 1-Cent-Münzen in der Kasse sind</translation>
    </message>
    <message>
        <source>Or the total:</source>
        <translation>Oder Summe:</translation>
    </message>
    <message>
        <source>Counted total</source>
        <translation>Gezählte Summe</translation>
    </message>
    <message>
        <source>The cash counted in the drawer, typed as one amount instead of the count of each bill and coin</source>
        <translation>Das in der Kasse gezählte Bargeld als ein Betrag, statt der Anzahl jeder Schein- und Münzsorte</translation>
    </message>
    <message>
        <source>Counted:</source>
        <translation>Gezählt:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Differenz:</translation>
    </message>
    <message>
        <source>Close the Day</source>
        <translation>Tag abschließen</translation>
    </message>
    <message>
        <source>Writes the count to the record and closes the day; its page is final</source>
        <translation>Schreibt die Zählung ins Protokoll und schließt den Tag ab; seine Seite ist dann endgültig</translation>
    </message>
    <message>
        <source>Page from:</source>
        <translation>Seite von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>Writes the page of the day, or of the days from the first date to the second, and opens it</source>
        <translation>Schreibt die Seite des Tages oder der Tage vom ersten bis zum zweiten Datum und öffnet sie</translation>
    </message>
    <message>
        <source>even</source>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>over</source>
        <translation>Überschuss</translation>
    </message>
    <message>
        <source>short</source>
        <translation>Fehlbetrag</translation>
    </message>
    <message>
        <source> over</source>
        <translation> Überschuss</translation>
    </message>
    <message>
        <source> short</source>
        <translation> Fehlbetrag</translation>
    </message>
    <message>
        <source>Sales of the Day</source>
        <translation>Tagesverkäufe</translation>
    </message>
    <message>
        <source>Sales of the day</source>
        <translation>Verkäufe des Tages</translation>
    </message>
    <message>
        <source>The day&apos;s sales, newest first: number, time, items, tender, paid, change and state</source>
        <translation>Die Verkäufe des Tages, neueste zuerst: Nummer, Zeit, Artikel, Betrag, gegeben, Wechselgeld und Status</translation>
    </message>
    <message>
        <source>Page from</source>
        <translation>Seite von</translation>
    </message>
    <message>
        <source>Page to</source>
        <translation>Seite bis</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Day of %1, %2: %3 %4</source>
        <translation>Tag %1, %2: %3 %4</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>, %1 voided</source>
        <translation>, %1 storniert</translation>
    </message>
    <message>
        <source>The record of %1 cannot be read: %2</source>
        <translation>Das Protokoll vom %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The day is closed; the next sale opens a new day</source>
        <translation>Der Tag ist abgeschlossen; der nächste Verkauf beginnt einen neuen Tag</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>nicht gezählt</translation>
    </message>
    <message>
        <source>the counted total</source>
        <translation>die gezählte Summe</translation>
    </message>
    <message>
        <source>The count of %1, &quot;%2&quot;, is not a whole number.</source>
        <translation>Die Anzahl „%1“, „%2“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Select the sale to void in the list first.</source>
        <translation>Wählen Sie zuerst den zu stornierenden Verkauf in der Liste.</translation>
    </message>
    <message>
        <source>Sale %1 is voided already.</source>
        <translation>Verkauf %1 ist bereits storniert.</translation>
    </message>
    <message>
        <source>Sale %1 is %2: it is not in the takings, so there is nothing to void. Only a sale ended with New can be voided.</source>
        <translation>Verkauf %1 ist %2: Er ist nicht in den Einnahmen, es gibt also nichts zu stornieren. Nur ein mit „Neu“ beendeter Verkauf kann storniert werden.</translation>
    </message>
    <message>
        <source>Why is sale %1 (%2) voided? Type the reason; the sale stays in the record and leaves the takings.</source>
        <translation>Warum wird Verkauf %1 (%2) storniert? Geben Sie den Grund ein; der Verkauf bleibt im Protokoll und zählt nicht mehr zu den Einnahmen.</translation>
    </message>
    <message>
        <source>Sale %1 could not be voided</source>
        <translation>Verkauf %1 konnte nicht storniert werden</translation>
    </message>
    <message>
        <source>Sale %1 voided, %2 out of the takings</source>
        <translation>Verkauf %1 storniert, %2 aus den Einnahmen genommen</translation>
    </message>
    <message>
        <source>How much cash is in the drawer at the start of the day? (0 sets a mistaken float back)</source>
        <translation>Wie viel Bargeld ist zu Beginn des Tages in der Kasse? (0 nimmt einen falschen Anfangsbestand zurück)</translation>
    </message>
    <message>
        <source>opening float</source>
        <translation>Anfangsbestand</translation>
    </message>
    <message>
        <source>The opening float could not be set</source>
        <translation>Der Anfangsbestand konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Opening float %1</source>
        <translation>Anfangsbestand %1</translation>
    </message>
    <message>
        <source>How much money is put into the drawer?</source>
        <translation>Wie viel Geld wird in die Kasse gelegt?</translation>
    </message>
    <message>
        <source>amount paid in</source>
        <translation>Einlagebetrag</translation>
    </message>
    <message>
        <source>What is the %1 for? (For example: change from the bank)</source>
        <translation>Wofür sind die %1? (Zum Beispiel: Wechselgeld von der Bank)</translation>
    </message>
    <message>
        <source>The pay-in could not be written</source>
        <translation>Die Einlage konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Paid in %1, %2</source>
        <translation>Einlage %1, %2</translation>
    </message>
    <message>
        <source>How much money is taken out of the drawer?</source>
        <translation>Wie viel Geld wird aus der Kasse genommen?</translation>
    </message>
    <message>
        <source>amount paid out</source>
        <translation>Entnahmebetrag</translation>
    </message>
    <message>
        <source>What is the %1 for? (For example: ice)</source>
        <translation>Wofür sind die %1? (Zum Beispiel: Eis)</translation>
    </message>
    <message>
        <source>The pay-out could not be written</source>
        <translation>Die Entnahme konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Paid out %1, %2</source>
        <translation>Entnahme %1, %2</translation>
    </message>
    <message>
        <source>This day is closed already.</source>
        <translation>Dieser Tag ist bereits abgeschlossen.</translation>
    </message>
    <message>
        <source>Count the drawer first: type how many of each bill and coin are in it, or the total.</source>
        <translation>Zählen Sie zuerst die Kasse: Geben Sie ein, wie viele Scheine und Münzen jeder Sorte darin sind, oder die Summe.</translation>
    </message>
    <message>
        <source>Counted %1 against %2 expected: %3. To close the day of %4 and write its final page, type &apos;yes&apos; into the box below.</source>
        <translation>Gezählt %1, erwartet %2: %3. Um den Tag %4 abzuschließen und seine endgültige Seite zu schreiben, tippen Sie „ja“ in das Feld unten.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>The day could not be closed</source>
        <translation>Der Tag konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>counted %1, expected %2, %3</source>
        <translation>gezählt %1, erwartet %2, %3</translation>
    </message>
    <message>
        <source>The day is closed, but its final page could not be written to %1: %2. Open Page writes it again.</source>
        <translation>Der Tag ist abgeschlossen, aber seine endgültige Seite konnte nicht nach %1 geschrieben werden: %2. „Seite öffnen“ schreibt sie erneut.</translation>
    </message>
    <message>
        <source>Day closed: %1. The next sale opens a new day.</source>
        <translation>Tag abgeschlossen: %1. Der nächste Verkauf beginnt einen neuen Tag.</translation>
    </message>
    <message>
        <source>The page&apos;s first day, %1, comes after its last, %2. Set the dates again.</source>
        <translation>Der erste Tag der Seite, %1, liegt nach dem letzten, %2. Stellen Sie die Daten neu ein.</translation>
    </message>
    <message>
        <source>The sales record holds no day on %1: there is no page to open.</source>
        <translation>Das Verkaufsprotokoll enthält keinen Tag am %1: Es gibt keine Seite zu öffnen.</translation>
    </message>
    <message>
        <source>The page could not be written to %1: %2.</source>
        <translation>Die Seite konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Page of %1</source>
        <translation>Seite vom %1</translation>
    </message>
    <message>
        <source>Page of %1 to %2</source>
        <translation>Seite vom %1 bis %2</translation>
    </message>
    <message>
        <source>The page is written to %1, but no web browser could be started. You can open the page yourself in any browser.</source>
        <translation>Die Seite wurde nach %1 geschrieben, aber es ließ sich kein Webbrowser starten. Sie können die Seite selbst in einem beliebigen Browser öffnen.</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>The currency, the notes and coins in the drawer, cash rounding and the language (F10)</source>
        <translation>Die Währung, die Scheine und Münzen in der Kasse, die Rundung und die Sprache (F10)</translation>
    </message>
    <message>
        <source>The count of hundreds, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 100er-Scheine, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The count of fifties, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 50er-Scheine, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The count of twenties, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 20er-Scheine, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The count of tens, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 10er-Scheine, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The count of fives, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 5er-Scheine, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The count of ones, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 1er-Scheine, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The count of quarters, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 25-Cent-Münzen, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The count of dimes, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 10-Cent-Münzen, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The count of nickels, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 5-Cent-Münzen, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The count of pennies, &quot;%1&quot;, is not a whole number.</source>
        <translation>Die Anzahl der 1-Cent-Münzen, „%1“, ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>Scheine zu %1</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>Münzen zu %1</translation>
    </message>
    <message>
        <source>How many of them are in the drawer</source>
        <translation>Wie viele davon in der Kasse sind</translation>
    </message>
    <message>
        <source>The opening float cannot be less than zero: %1.</source>
        <translation>Der Anfangsbestand darf nicht unter null liegen: %1.</translation>
    </message>
    <message>
        <source>The amount paid in must be more than zero, not %1.</source>
        <translation>Der Einlagebetrag muss größer als null sein, nicht %1.</translation>
    </message>
    <message>
        <source>The amount paid out must be more than zero, not %1.</source>
        <translation>Der Entnahmebetrag muss größer als null sein, nicht %1.</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Karte:</translation>
    </message>
    <message>
        <source>Print Receipt</source>
        <translation>Beleg drucken</translation>
    </message>
    <message>
        <source>Prints the selected sale&apos;s receipt again, marked as a copy (F8 prints the last sale&apos;s)</source>
        <translation>Druckt den Beleg des gewählten Verkaufs erneut, als Kopie gekennzeichnet (F8 druckt den des letzten Verkaufs)</translation>
    </message>
    <message>
        <source>Select the sale whose receipt to print in the list first.</source>
        <translation>Wählen Sie zuerst in der Liste den Verkauf, dessen Beleg gedruckt werden soll.</translation>
    </message>
    <message>
        <source>Sale %1 is %2: only a sale ended with New has a receipt.</source>
        <translation>Verkauf %1 ist %2: Nur ein mit „Neu“ abgeschlossener Verkauf hat einen Beleg.</translation>
    </message>
    <message>
        <source>Taken:</source>
        <translation>Gesamt:</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SalesCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>broken quotes</source>
        <translation>fehlerhafte Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 columns instead of %2</source>
        <translation>%1 Spalten statt %2</translation>
    </message>
    <message>
        <source>no time of sale at the end (cut short?)</source>
        <translation>keine Verkaufszeit am Ende (abgeschnitten?)</translation>
    </message>
    <message>
        <source>12 columns instead of 11</source>
        <translation>12 Spalten statt 11</translation>
    </message>
    <message>
        <source>no time in its time column (cut short?)</source>
        <translation>keine Zeit in der Zeitspalte (abgeschnitten?)</translation>
    </message>
    <message>
        <source>an unknown kind of line</source>
        <translation>eine unbekannte Zeilenart</translation>
    </message>
    <message>
        <source>11 columns instead of 12</source>
        <translation>11 Spalten statt 12</translation>
    </message>
    <message>
        <source>a line of the drawer with a sale number</source>
        <translation>eine Kassenzeile mit Verkaufsnummer</translation>
    </message>
    <message>
        <source>no sale number</source>
        <translation>keine Verkaufsnummer</translation>
    </message>
    <message>
        <source>a note with a broken %-escape</source>
        <translation>eine Notiz mit fehlerhafter %-Kodierung</translation>
    </message>
    <message>
        <source>an item without a price</source>
        <translation>ein Artikel ohne Preis</translation>
    </message>
    <message>
        <source>an item without its price, tax or total</source>
        <translation>ein Artikel ohne Preis, Steuer oder Summe</translation>
    </message>
    <message>
        <source>a name with a broken %-escape</source>
        <translation>ein Name mit fehlerhafter %-Kodierung</translation>
    </message>
    <message>
        <source>a tender without its tax or total</source>
        <translation>ein zu zahlender Betrag ohne Steuer oder Summe</translation>
    </message>
    <message>
        <source>a coupon without an amount</source>
        <translation>ein Gutschein ohne Betrag</translation>
    </message>
    <message>
        <source>an amount paid without its change</source>
        <translation>ein gegebener Betrag ohne Wechselgeld</translation>
    </message>
    <message>
        <source>a sale without its tax, total or tender</source>
        <translation>ein Verkauf ohne Steuer, Summe oder zu zahlenden Betrag</translation>
    </message>
    <message>
        <source>a cash rounding that is not a number</source>
        <translation>eine Rundung, die keine Zahl ist</translation>
    </message>
    <message>
        <source>an amount paid or change that is not a number</source>
        <translation>ein gegebener Betrag oder Wechselgeld, der keine Zahl ist</translation>
    </message>
    <message>
        <source>a closing line with more than its tax and total</source>
        <translation>eine Schlusszeile mit mehr als Steuer und Summe</translation>
    </message>
    <message>
        <source>a void without the tender it takes back</source>
        <translation>ein Storno ohne den Betrag, den es zurücknimmt</translation>
    </message>
    <message>
        <source>a line of the drawer without its amount</source>
        <translation>eine Kassenzeile ohne Betrag</translation>
    </message>
    <message>
        <source>a currency line without an ISO 4217 code</source>
        <translation>eine Währungszeile ohne ISO-4217-Code</translation>
    </message>
    <message>
        <source>a close without the cash expected and counted</source>
        <translation>ein Abschluss ohne erwartetes und gezähltes Bargeld</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SalesDay</name>
    <message>
        <source>part of sale %1, which has no closing &quot;sale&quot; line</source>
        <translation>Teil von Verkauf %1, der keine abschließende „sale“-Zeile hat</translation>
    </message>
    <message>
        <source>a second close of the day</source>
        <translation>ein zweiter Tagesabschluss</translation>
    </message>
    <message>
        <source>written after the day was closed</source>
        <translation>nach dem Tagesabschluss geschrieben</translation>
    </message>
    <message>
        <source>a second end of sale %1</source>
        <translation>ein zweites Ende von Verkauf %1</translation>
    </message>
    <message>
        <source>a step of sale %1 after its end</source>
        <translation>ein Schritt von Verkauf %1 nach seinem Ende</translation>
    </message>
    <message>
        <source>a deleted item that sale %1 did not ring up</source>
        <translation>ein gelöschter Artikel, den Verkauf %1 nicht gebucht hat</translation>
    </message>
    <message>
        <source>a void of sale %1, which is not in the record</source>
        <translation>ein Storno von Verkauf %1, der nicht im Protokoll steht</translation>
    </message>
    <message>
        <source>sale %1 was voided already</source>
        <translation>Verkauf %1 war bereits storniert</translation>
    </message>
    <message>
        <source>a void of sale %1, which was not completed</source>
        <translation>ein Storno von Verkauf %1, der nicht abgeschlossen wurde</translation>
    </message>
    <message>
        <source>a currency named after the day began</source>
        <translation>eine Währung, die erst nach Beginn des Tages genannt wurde</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SalesLog</name>
    <message>
        <source>the sales record %1 could not be written: %2</source>
        <translation>das Verkaufsprotokoll %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 of the sales record could not be created</source>
        <translation>der Ordner %1 des Verkaufsprotokolls konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the sales record %1 could not be flushed to disk: %2</source>
        <translation>das Verkaufsprotokoll %1 konnte nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the end of sale %1 is not in the sales record yet: %2</source>
        <translation>das Ende von Verkauf %1 steht noch nicht im Verkaufsprotokoll: %2</translation>
    </message>
    <message>
        <source>the end of sale %1 could not be written (%2); it is kept, and written before the record&apos;s next line</source>
        <translation>das Ende von Verkauf %1 konnte nicht geschrieben werden (%2); es wird aufbewahrt und vor der nächsten Zeile des Protokolls geschrieben</translation>
    </message>
    <message>
        <source>sale %1 is being written</source>
        <translation>Verkauf %1 wird gerade geschrieben</translation>
    </message>
    <message>
        <source>the folder %1 could not be read: %2</source>
        <translation>der Ordner %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 stays where it is: %2 is there already</source>
        <translation>%1 bleibt, wo es ist: %2 gibt es dort schon</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 konnte nicht nach %2 verschoben werden: %3</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SpanReport</name>
    <message>
        <source>even</source>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 Überschuss</translation>
    </message>
    <message>
        <source>%1 short</source>
        <translation>%1 Fehlbetrag</translation>
    </message>
    <message>
        <source> (%1 day)</source>
        <comment>%1: the day&apos;s number on its date; the English has an ordinal (2nd), the other languages get the number (2) and write its ordinal mark themselves</comment>
        <translation> (%1. Tag)</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>not closed</source>
        <translation>nicht abgeschlossen</translation>
    </message>
    <message>
        <source>(%1 damaged)</source>
        <translation>(%1 beschädigt)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one date to another</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Tillwick: sales of %1</source>
        <translation>Tillwick: Verkäufe vom %1</translation>
    </message>
    <message>
        <source>Sales of %1</source>
        <translation>Verkäufe vom %1</translation>
    </message>
    <message>
        <source>The folder of the sales record could not be read: %1.</source>
        <translation>Der Ordner des Verkaufsprotokolls konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>No sales were recorded in these days.</source>
        <translation>An diesen Tagen wurden keine Verkäufe aufgezeichnet.</translation>
    </message>
    <message>
        <source>1 day with a sales record.</source>
        <translation>1 Tag mit Verkaufsprotokoll.</translation>
    </message>
    <message>
        <source>%1 days with a sales record.</source>
        <translation>%1 Tage mit Verkaufsprotokoll.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Gross (with tax)</source>
        <translation>Brutto (mit Steuer)</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Cash taken</source>
        <translation>Bareinnahmen</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>Over or short</source>
        <translation>Kassendifferenz</translation>
    </message>
    <message>
        <source>(1 day closed)</source>
        <translation>(1 Tag abgeschlossen)</translation>
    </message>
    <message>
        <source>(%1 days closed)</source>
        <translation>(%1 Tage abgeschlossen)</translation>
    </message>
    <message>
        <source>Total in %1</source>
        <translation>Summe in %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>These days were sold in %1 currencies: each has its own total, and no sum adds two of them.</source>
        <translation>An diesen Tagen wurde in %1 Währungen verkauft: Jede hat ihre eigene Summe, und keine Summe zählt zwei davon zusammen.</translation>
    </message>
    <message>
        <source>Some sums are too large for the register; the figures above leave out what did not fit.</source>
        <translation>Einige Summen sind zu groß für die Kasse; die Zahlen oben lassen weg, was nicht hineinpasste.</translation>
    </message>
    <message>
        <source>Sales are those completed with New and not voided; cash taken is what they put into the drawer: each final tender to the cent, or what was paid when it was less. A day runs from its first sale until it is closed with the count of the drawer, and is listed under the date it trades on (that of its first sale); over or short is the count less the cash the drawer should hold.</source>
        <translation>Verkäufe sind die mit „Neu“ abgeschlossenen und nicht stornierten; Bareinnahmen sind, was sie in die Kasse brachten: jeder zu zahlende Betrag auf den Cent genau, oder was gezahlt wurde, wenn es weniger war. Ein Tag läuft von seinem ersten Verkauf, bis er mit der Zählung der Kasse abgeschlossen wird, und steht unter dem Datum, an dem er verkauft (dem seines ersten Verkaufs); die Kassendifferenz ist die Zählung abzüglich des Bargelds, das in der Kasse sein sollte.</translation>
    </message>
    <message>
        <source>1 sale rung up but not completed is left out: see the days&apos; own pages.</source>
        <translation>1 gebuchter, aber nicht abgeschlossener Verkauf ist nicht enthalten: siehe die Seiten der einzelnen Tage.</translation>
    </message>
    <message>
        <source>%1 sales rung up but not completed are left out: see the days&apos; own pages.</source>
        <translation>%1 gebuchte, aber nicht abgeschlossene Verkäufe sind nicht enthalten: siehe die Seiten der einzelnen Tage.</translation>
    </message>
    <message>
        <source>Items sold in %1</source>
        <translation>Verkaufte Artikel in %1</translation>
    </message>
    <message>
        <source>Items sold</source>
        <translation>Verkaufte Artikel</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Stück</translation>
    </message>
    <message>
        <source>Money (before tax)</source>
        <translation>Betrag (vor Steuer)</translation>
    </message>
    <message>
        <source>From the sales record in %1, read %2.</source>
        <translation>Aus dem Verkaufsprotokoll in %1, gelesen am %2.</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>tillwick::ui::Announcer</name>
    <message>
        <source>Announcements</source>
        <translation>Meldungen</translation>
    </message>
</context>
</TS>
